/*
 * Turns a fixed table of layout names into one drop-list string, built on first use and shared by
 * later callers.
 */
#include "transfer_layouts.h"

#include <array>
#include <string_view>

namespace kopa2 {

namespace {

// In ascending numeric order of their codes; a point marks a variant of a bank's layout.
constexpr std::array<std::string_view, 43> kLayouts = {
    "1 BANCO DE BOGOTA",
    "2 BANCO POPULAR",
    "6 BANCO CORPBANCA",
    "6.1 CORPBANCA ACH",
    "7.1 BANCOLOMBIA SAP",
    "7.2 BANCOLOMBIA PAB",
    "7.3 BANCOLOMBIA SAP VER 2016",
    "9 CITIBANK COLOMBIA",
    "9.1 CITIBANK PAYINK 1024",
    "10 HSBC",
    "12 GNB SUDAMERIS S.A.",
    "13 BBVA COLOMBIA",
    "14 HELM BANK",
    "19 BANCO COLPATRIA",
    "23 BANCO DE OCCIDENTE",
    "32 BANCO CAJA SOCIAL - BCSC S.A.",
    "40 BANCO AGRARIO",
    "40.1 BANCO AGRARIO GENTIEX",
    "51 BANCO DAVIVIENDA",
    "52 BANCO AV VILLAS",
    "52.1 BANCO AV VILLAS ANTERIOR",
    "59 CONFIAR",
    "60 BANCO PICHINCHA S.A.",
    "61 BANCOOMEVA",
    "62 TARJETA EFECTIVA",
    "63 COOTRAFA",
    "64 COLMENA",
    "64.1 COLMENA ACH",
    "65 GRANAHORRAR",
    "66 BANCO DE CREDITO",
    "67 ABN BANK",
    "68 BOFA-SWIF",
    "69 BANCO REAL",
    "70 TEQUENDAMA",
    "71 ESPECIAL",
    "72 CORFICOLOMBIA",
    "73 COOGRANADA",
    "74 COOPERATIVA FINANCIERA DE ANTIOQUIA CFA",
    "75 NICARAGUA",
    "76 HONDURAS",
    "77 REPUBLICA DOMINICANA",
    "78 BANITSMO PANAMA",
    "79 GENERAL PANAMA",
};

std::string listText() {
  std::string items;
  for (std::string_view text : kLayouts) {
    if (!items.empty()) items += '|';
    items.append(text);
    items += "|#";
    // The code ends at the first space, so every entry must start with its code and a space; a
    // text without one would become its own code in full.
    items.append(text.substr(0, text.find(' ')));
  }
  return items;
}

}  // namespace

// The string lives until the program ends, so callers may keep the reference.
const std::string& TransferLayoutItems() {
  static const std::string items = listText();
  return items;
}

}  // namespace kopa2
