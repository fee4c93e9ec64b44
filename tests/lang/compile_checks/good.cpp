// Must compile: the call-site forms with well-formed keys and templates.
#include "lang/tr.h"

void call_sites(int n, const std::string& name) {
    (void)vd::tr("panels.naam_bord", "Naam van het bord");
    (void)vd::tr_values("kringen.van", "{n} van {m}", n, name);
    static constexpr vd::TrText kRow = vd::tr_text("voorbeeld.1ste_verdieping", "1ste verdieping");
    (void)vd::tr(kRow);
}
