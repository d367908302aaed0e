// Kopa2:FrmUSJ: one cashier; the password entry masks what it shows.
#include <kopa2/windows.h>

using namespace kopa2::wd;

// Lays out the cashier form. Its four text entries share the same two flags, and the administrator
// mark is a plain check without any.
kopa::WindowDef KOPA2032() {
  WindowDef w{.id = "KOPA2032", .title = "Registro de Usuarios"};
  const std::string t = "?Tab:1";
  // The flags are bits, so they combine with OR, and the password entry adds AttrPassword on top.
  // That entry keeps the id ?USJ:IDPASSWORD but is bound to LOC:PASSWORD, so a search by id and
  // one by field give different names.
  const unsigned requiredUpper = kopa::AttrRequired | kopa::AttrUpper;
  w.controls = {
      sheet("?CurrentTab"),
      tab(t, "General", "?CurrentTab"),
      prompt("?USJ:USUARIO:Prompt", "Usuario:", t),
      entry("?USJ:USUARIO", "USJ:USUARIO", "@s30", "", requiredUpper, t),
      prompt("?USJ:IDPASSWORD:Prompt", "Password:", t),
      // Bound to the form's own text, never to the stored credential.
      entry("?USJ:IDPASSWORD", "LOC:PASSWORD", "@s8", "", requiredUpper | kopa::AttrPassword, t),
      prompt("?USJ:NOMBRE:Prompt", "Nombre:", t),
      entry("?USJ:NOMBRE", "USJ:NOMBRE", "@s30", "", requiredUpper, t),
      prompt("?USJ:GRUPO:Prompt", "Grupo:", t),
      entry("?USJ:GRUPO", "USJ:GRUPO", "@s3", "", requiredUpper, t),
      check("?USJ:IDADMINISTRADOR", "Administrador ?", "USJ:IDADMINISTRADOR", "", t),
      button("?OK", "Aceptar", "", "", kopa::AttrDefault),
      button("?Cancel", "Cancelar"),
      button("?Help", "Ayuda"),
  };
  return w;
}
