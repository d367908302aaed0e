#include <kopa/data/connection_setting.h>

#include <kopa/data/database.h>

#include <libpq-fe.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace kopa {

namespace {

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
constexpr const char* kPoolModeKeyword = "pool_mode";

bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// Any keyword naming a password, whatever its case ("password", "PASSWORD", "sslpassword"): libpq
// refuses the ones it does not know, and its refusal must not show their values either.
bool isSecret(std::string_view key) {
  std::string lower(key);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower.find("password") != std::string::npos;
}

struct Keyword {
  std::string key, value;
};

// libpq's keyword form: `key = value`, a value quoted in single quotes when it holds blanks,
// a backslash taking the next character as it is. Read leniently: libpq refuses what is wrong.
// A quote left open ends the reading: what follows it is no keyword, `broken` tells it.
std::vector<Keyword> readKeywords(std::string_view text, bool* broken = nullptr) {
  if (broken) *broken = false;
  std::vector<Keyword> out;
  size_t i = 0;
  auto skipBlanks = [&] {
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  };
  while (true) {
    skipBlanks();
    if (i >= text.size()) break;
    Keyword k;
    while (i < text.size() && text[i] != '=' && !std::isspace(static_cast<unsigned char>(text[i]))) k.key += text[i++];
    skipBlanks();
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
      if (quoted && i >= text.size()) {
        if (broken) *broken = true;
        break;
      }
      if (quoted) ++i;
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

// Every "...password... = value" of a text as written, whatever its form, quotes left open
// included: what a driver may repeat of a setting it could not read.
void addWrittenSecrets(std::string_view text, std::vector<std::string>& out) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (size_t at = lower.find("password"); at != std::string::npos; at = lower.find("password", at + 1)) {
    size_t i = at + 8;
    while (i < text.size() && (std::isalnum(static_cast<unsigned char>(text[i])) || text[i] == '_')) ++i;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    if (i >= text.size() || text[i] != '=') continue;
    ++i;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool quoted = i < text.size() && text[i] == '\'';
    if (quoted) ++i;
    size_t end = i;
    while (end < text.size() && (quoted ? text[end] != '\'' : !std::isspace(static_cast<unsigned char>(text[end])) &&
                                                               text[end] != '&'))
      ++end;
    if (end > i) out.emplace_back(text.substr(i, end - i));
  }
}

std::vector<std::string> secretsOf(const std::string& setting, bool keywords, const std::string& body) {
  std::vector<std::string> out;
  auto add = [&](const std::string& secret) {
    if (!secret.empty()) out.push_back(secret);
  };
  addWrittenSecrets(setting, out);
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
  bool broken = false;
  std::vector<Keyword> keywords = readKeywords(body, &broken);
  std::erase_if(keywords, [](const Keyword& k) { return isSecret(k.key); });
  return prefix + writeKeywords(keywords) + (broken ? " ..." : "");
}

bool isPostgresSetting(const std::string& s) { return startsWith(s, "postgresql:") || startsWith(s, "postgres:"); }

// The setting itself is never repeated: the message names the part that is wrong.
[[noreturn]] void refuse(const std::string& why) {
  throw DatabaseUnavailable("La configuración de la base de datos no es válida: " + why);
}

double statementSeconds(const std::string& text) {
  char* end = nullptr;
  double seconds = std::strtod(text.c_str(), &end);
  if (text.empty() || *end != '\0' || !std::isfinite(seconds) || seconds < 0 || seconds > 2e6)
    refuse(std::string(kStatementKeyword) + " se indica en segundos, por ejemplo 30 o 0.5");
  return seconds;
}

int connectSeconds(const std::string& text) {
  char* end = nullptr;
  long seconds = std::strtol(text.c_str(), &end, 10);
  // libpq judges the value itself; an unreadable one leaves the default for our own waits.
  if (text.empty() || *end != '\0' || seconds < 0 || seconds > 1000000) return kConnectTimeout;
  return static_cast<int>(seconds);
}

// The program's own keywords, taken out of what libpq reads (it would refuse them).
bool takeOwn(const std::string& key, const std::string& value, ConnectionSetting& out) {
  if (key == kStatementKeyword) {
    out.statementTimeoutSeconds = statementSeconds(value);
    return true;
  }
  if (key == kPoolModeKeyword) {
    if (value != "session" && value != "transaction") refuse(std::string(kPoolModeKeyword) + " admite session o transaction");
    out.transactionPooling = value == "transaction";
    return true;
  }
  return false;
}

void readPostgres(const std::string& setting, ConnectionSetting& out) {
  std::string body = Database::postgresConnectString(setting);
  out.secrets = secretsOf(setting, body != setting, body);
  auto given = [&](const std::string& key, const std::string& value) {
    if (key == "connect_timeout") out.connectTimeoutSeconds = connectSeconds(value);
  };
  if (body != setting) {
    bool broken = false;
    std::vector<Keyword> keywords = readKeywords(body, &broken);
    if (broken) refuse("falta cerrar una comilla");
    for (const auto& k : keywords) given(k.key, k.value);
    std::erase_if(keywords, [&](const Keyword& k) { return takeOwn(k.key, k.value, out); });
    auto has = [&](const std::string& key) {
      return std::any_of(keywords.begin(), keywords.end(), [&](const Keyword& k) { return k.key == key; });
    };
    if (!has("connect_timeout")) keywords.push_back({"connect_timeout", std::to_string(kConnectTimeout)});
    for (const auto& [key, value] : kKeepAlives)
      if (!has(key)) keywords.push_back({key, value});
    out.libpq = writeKeywords(keywords);
    return;
  }
  Uri uri = readUri(setting);
  for (const auto& p : uri.parameters) given(p.key, p.value);
  std::erase_if(uri.parameters, [&](const UriParameter& p) { return takeOwn(p.key, p.value, out); });
  auto has = [&](const std::string& key) {
    return std::any_of(uri.parameters.begin(), uri.parameters.end(), [&](const UriParameter& p) { return p.key == key; });
  };
  auto add = [&](const std::string& key, const std::string& value) {
    if (!has(key)) uri.parameters.push_back({key + "=" + value, key, value});
  };
  add("connect_timeout", std::to_string(kConnectTimeout));
  for (const auto& [key, value] : kKeepAlives) add(key, value);
  out.libpq = uri.text();
}

// The server as messages name it: only the parts that locate it, never the setting's text.
// What libpq cannot read is refused here, naming what it found wrong.
std::string serverOf(const ConnectionSetting& c) {
  char* error = nullptr;
  PQconninfoOption* options = PQconninfoParse(c.libpq.c_str(), &error);
  if (!options) {
    std::string why = error ? error : "no se puede leer";
    if (error) PQfreemem(error);
    while (!why.empty() && (why.back() == '\n' || why.back() == ' ')) why.pop_back();
    refuse(hideSecrets(why, c.secrets));
  }
  std::string out = "postgresql://";
  std::string parts;
  for (const char* key : {"host", "hostaddr", "port", "dbname", "user"})
    for (PQconninfoOption* o = options; o->keyword; ++o)
      if (o->val && *o->val && std::string_view(o->keyword) == key)
        parts += (parts.empty() ? "" : " ") + std::string(key) + "=" + quoted(o->val);
  PQconninfoFree(options);
  return out + parts;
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
    if (out.sqlitePath.empty()) refuse("falta la ruta del archivo tras sqlite:");
    return out;
  }
  if (!isPostgresSetting(setting)) refuse("se espera sqlite:RUTA o postgresql://...");
  out.postgres = true;
  out.connectTimeoutSeconds = kConnectTimeout;
  out.statementTimeoutSeconds = kStatementTimeout;
  readPostgres(setting, out);
  out.shown = serverOf(out);
  return out;
}

}  // namespace kopa
