/*
 * Turns the database setting into the values a session connects with, and produces versions of it
 * that can be shown without passwords. A PostgreSQL setting is split into keywords or URI
 * parameters, its statement time-out is taken out, missing connection options are added, and the
 * result is written back as text for libpq. The same two parsers serve the display text and the
 * list of secrets, so a change in how they read a setting affects all three results. Refusals are
 * thrown as DatabaseUnavailable with the display text in the message.
 */
#include <kopa/data/connection_setting.h>

#include <kopa/data/database.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace kopa {

namespace {

// Serves both as the time reported to callers and as the value written into libpq's string, so the
// two agree when the setting gives none.
constexpr int kConnectTimeout = 10;
constexpr double kStatementTimeout = 30;
// Keep-alives: a server that is gone is noticed within about 25 s of silence, and data it never
// acknowledges ends the connection after 30 s.
const std::vector<std::pair<std::string, std::string>> kKeepAlives = {{"keepalives", "1"},
                                                                     {"keepalives_idle", "10"},
                                                                     {"keepalives_interval", "5"},
                                                                     {"keepalives_count", "3"},
                                                                     {"tcp_user_timeout", "30000"}};
constexpr const char* kStatementKeyword = "statement_timeout";

bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

bool isSecret(std::string_view key) { return key == "password" || key == "sslpassword"; }

struct Keyword {
  std::string key, value;
};

// libpq's keyword form: `key = value`, a value quoted in single quotes when it holds blanks,
// a backslash taking the next character as it is. Read leniently: libpq refuses what is wrong.
std::vector<Keyword> readKeywords(std::string_view text) {
  std::vector<Keyword> out;
  size_t i = 0;
  auto skipBlanks = [&] {
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  };
  // Each round consumes at least one character, a key character or the "=", so odd input cannot
  // stall the loop.
  while (true) {
    skipBlanks();
    if (i >= text.size()) break;
    Keyword k;
    while (i < text.size() && text[i] != '=' && !std::isspace(static_cast<unsigned char>(text[i]))) k.key += text[i++];
    skipBlanks();
    // A word with no "=" after it is kept as a keyword with an empty value.
    if (i < text.size() && text[i] == '=') {
      ++i;
      skipBlanks();
      bool quoted = i < text.size() && text[i] == '\'';
      if (quoted) ++i;
      while (i < text.size()) {
        char c = text[i];
        if (quoted ? c == '\'' : std::isspace(static_cast<unsigned char>(c))) break;
        if (c == '\\' && i + 1 < text.size()) c = text[++i];
        k.value += c;
        ++i;
      }
      if (quoted && i < text.size()) ++i;
    }
    out.push_back(std::move(k));
  }
  return out;
}

// The inverse of the value reading in readKeywords. An empty value must become '' because blanks
// after "=" are skipped: "user= host=h" would read back as user with the value "host=h".
std::string quoted(const std::string& value) {
  bool plain = !value.empty();
  for (char c : value)
    if (std::isspace(static_cast<unsigned char>(c)) || c == '\'' || c == '\\') plain = false;
  if (plain) return value;
  std::string out = "'";
  for (char c : value) {
    if (c == '\'' || c == '\\') out += '\\';
    out += c;
  }
  return out + "'";
}

std::string writeKeywords(const std::vector<Keyword>& keywords) {
  std::string out;
  for (const auto& k : keywords) {
    if (!out.empty()) out += ' ';
    out += k.key + "=" + quoted(k.value);
  }
  return out;
}

// Decodes "p%40w" to "p@w"; a "%" not followed by two hexadecimal digits stays as it is.
std::string percentDecoded(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
        std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
      out += static_cast<char>(std::strtol(std::string(text.substr(i + 1, 2)).c_str(), nullptr, 16));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

// A URI's parameters after "?", each kept as written with its decoded name and value.
struct UriParameter {
  std::string written, key, value;
};

// Rebuilding from the written form of each parameter avoids escaping it again. When no parameter
// is left, the "?" goes too.
struct Uri {
  std::string base;  // up to the "?"
  std::vector<UriParameter> parameters;
  std::string text() const {
    std::string out = base;
    for (size_t i = 0; i < parameters.size(); ++i) out += (i ? "&" : "?") + parameters[i].written;
    return out;
  }
};

Uri readUri(const std::string& setting) {
  Uri uri;
  size_t q = setting.find('?');
  uri.base = setting.substr(0, q);
  if (q == std::string::npos) return uri;
  std::string_view rest = std::string_view(setting).substr(q + 1);
  while (!rest.empty()) {
    size_t amp = rest.find('&');
    std::string_view part = rest.substr(0, amp);
    rest = amp == std::string_view::npos ? std::string_view() : rest.substr(amp + 1);
    // Empty parts, as in "a=1&&b=2", are dropped and do not come back in text().
    if (part.empty()) continue;
    size_t eq = part.find('=');
    uri.parameters.push_back({std::string(part), percentDecoded(part.substr(0, eq)),
                              eq == std::string_view::npos ? "" : percentDecoded(part.substr(eq + 1))});
  }
  return uri;
}

// The user part's password ("u:w@host"): everything from the first ":" after "//" to the last
// "@". A password written without its "@", "/" or "?" escaped is still left out whole.
std::string withoutUserPassword(std::string text) {
  size_t start = text.find("//");
  if (start == std::string::npos) return text;
  start += 2;
  size_t at = text.rfind('@');
  if (at == std::string::npos || at < start) return text;
  size_t colon = text.find(':', start);
  if (colon != std::string::npos && colon < at) text.erase(colon, at - colon);
  return text;
}

// The user part's password as withoutUserPassword finds it.
std::string userPassword(const std::string& text) {
  size_t start = text.find("//");
  if (start == std::string::npos) return "";
  start += 2;
  size_t at = text.rfind('@');
  if (at == std::string::npos || at < start) return "";
  size_t colon = text.find(':', start);
  return colon != std::string::npos && colon < at ? text.substr(colon + 1, at - colon - 1) : "";
}

// Collects what hideSecrets must look for. URI passwords are added both as written and decoded,
// since a message may hold either: "p%40w" and "p@w".
std::vector<std::string> secretsOf(const std::string& setting, bool keywords, const std::string& body) {
  std::vector<std::string> out;
  auto add = [&](const std::string& secret) {
    // Empty secrets must stay out: hideSecrets would find an empty text at every position and
    // never finish.
    if (!secret.empty()) out.push_back(secret);
  };
  if (keywords) {
    for (const auto& k : readKeywords(body))
      if (isSecret(k.key)) add(k.value);
    return out;
  }
  for (const auto& p : readUri(setting).parameters)
    if (isSecret(p.key)) {
      add(p.value);
      add(p.written.substr(p.written.find('=') + 1));
    }
  std::string user = userPassword(setting);
  add(user);
  add(percentDecoded(user));
  return out;
}

std::string uriWithoutSecrets(const std::string& setting) {
  Uri uri = readUri(setting);
  std::erase_if(uri.parameters, [](const UriParameter& p) { return isSecret(p.key); });
  return withoutUserPassword(uri.text());
}

std::string keywordsWithoutSecrets(const std::string& prefix, const std::string& body) {
  std::vector<Keyword> keywords = readKeywords(body);
  std::erase_if(keywords, [](const Keyword& k) { return isSecret(k.key); });
  return prefix + writeKeywords(keywords);
}

bool isPostgresSetting(const std::string& s) { return startsWith(s, "postgresql:") || startsWith(s, "postgres:"); }

// The setting is cleaned here but `why` is shown as given, so callers must not put setting values
// into it.
[[noreturn]] void refuse(const std::string& setting, const std::string& why) {
  throw DatabaseUnavailable("La configuración de la base de datos no es válida: \"" + withoutSecrets(setting) +
                            "\" (" + why + ")");
}

double statementSeconds(const std::string& setting, const std::string& text) {
  char* end = nullptr;
  double seconds = std::strtod(text.c_str(), &end);
  // Empty text needs its own test, since strtod then stops at the terminator just as it does after
  // a full number. "0.5" and "0" pass; "30s", "nan" and negative values are refused.
  if (text.empty() || *end != '\0' || !std::isfinite(seconds) || seconds < 0 || seconds > 2e6)
    refuse(setting, std::string(kStatementKeyword) + " se indica en segundos, por ejemplo 30 o 0.5");
  return seconds;
}

int connectSeconds(const std::string& text) {
  char* end = nullptr;
  long seconds = std::strtol(text.c_str(), &end, 10);
  // libpq judges the value itself; an unreadable one leaves the default for our own waits.
  if (text.empty() || *end != '\0' || seconds < 0 || seconds > 1000000) return kConnectTimeout;
  return static_cast<int>(seconds);
}

// postgresConnectString returns a URI setting unchanged, so a body that differs from the setting
// marks the keyword form. Both branches do the same work on their own representation.
void readPostgres(const std::string& setting, ConnectionSetting& out) {
  std::string body = Database::postgresConnectString(setting);
  out.secrets = secretsOf(setting, body != setting, body);
  auto given = [&](const std::string& key, const std::string& value) {
    if (key == "connect_timeout") out.connectTimeoutSeconds = connectSeconds(value);
  };
  if (body != setting) {
    std::vector<Keyword> keywords = readKeywords(body);
    for (const auto& k : keywords) given(k.key, k.value);
    // The time-out is read while its keyword is removed, because libpq does not know
    // statement_timeout as a connection option and would refuse the string. If it is repeated, the
    // last value counts.
    std::erase_if(keywords, [&](const Keyword& k) {
      if (k.key != kStatementKeyword) return false;
      out.statementTimeoutSeconds = statementSeconds(setting, k.value);
      return true;
    });
    auto has = [&](const std::string& key) {
      return std::any_of(keywords.begin(), keywords.end(), [&](const Keyword& k) { return k.key == key; });
    };
    // Only absent keys are added, so the setting's own values win: "host=h statement_timeout=5"
    // becomes "host=h connect_timeout=10 keepalives=1" and so on, with 5 kept in
    // statementTimeoutSeconds.
    if (!has("connect_timeout")) keywords.push_back({"connect_timeout", std::to_string(kConnectTimeout)});
    for (const auto& [key, value] : kKeepAlives)
      if (!has(key)) keywords.push_back({key, value});
    out.libpq = writeKeywords(keywords);
    return;
  }
  Uri uri = readUri(setting);
  for (const auto& p : uri.parameters) given(p.key, p.value);
  std::erase_if(uri.parameters, [&](const UriParameter& p) {
    if (p.key != kStatementKeyword) return false;
    out.statementTimeoutSeconds = statementSeconds(setting, p.value);
    return true;
  });
  auto has = [&](const std::string& key) {
    return std::any_of(uri.parameters.begin(), uri.parameters.end(), [&](const UriParameter& p) { return p.key == key; });
  };
  auto add = [&](const std::string& key, const std::string& value) {
    // The value is written without percent-escaping, which holds for the plain digits passed here;
    // other characters would need it.
    if (!has(key)) uri.parameters.push_back({key + "=" + value, key, value});
  };
  add("connect_timeout", std::to_string(kConnectTimeout));
  for (const auto& [key, value] : kKeepAlives) add(key, value);
  out.libpq = uri.text();
}

}  // namespace

std::string hideSecrets(std::string text, const std::vector<std::string>& secrets) {
  // The search resumes after the three asterisks just written; otherwise a secret such as "*"
  // would match its own replacement forever.
  for (const auto& secret : secrets)
    for (size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, at + 3))
      text.replace(at, secret.size(), "***");
  return text;
}

std::string withoutSecrets(const std::string& setting) {
  if (startsWith(setting, "sqlite:")) return setting;
  if (isPostgresSetting(setting)) {
    std::string body = Database::postgresConnectString(setting);
    if (body != setting) return keywordsWithoutSecrets(setting.substr(0, setting.size() - body.size()), body);
  }
  // A URI, or a setting of no known form: every way a password may be written goes.
  std::string out = uriWithoutSecrets(setting);
  // Last resort for text the parsers did not recognise: everything from the first "password" on is
  // dropped, so "host=h password=w" without a scheme is shown as "host=h ...".
  size_t p = out.find("password");
  if (p != std::string::npos) out = out.substr(0, p) + "...";
  return out;
}

ConnectionSetting readConnectionSetting(const std::string& setting) {
  ConnectionSetting out;
  out.shown = withoutSecrets(setting);
  if (startsWith(setting, "sqlite:")) {
    out.sqlitePath = setting.substr(std::string_view("sqlite:").size());
    if (out.sqlitePath.empty()) refuse(setting, "falta la ruta del archivo tras sqlite:");
    return out;
  }
  if (!isPostgresSetting(setting)) refuse(setting, "se espera sqlite:RUTA o postgresql://...");
  out.postgres = true;
  // The defaults go in before readPostgres, which overwrites them only where the setting gives its
  // own values.
  out.connectTimeoutSeconds = kConnectTimeout;
  out.statementTimeoutSeconds = kStatementTimeout;
  readPostgres(setting, out);
  return out;
}

}  // namespace kopa
