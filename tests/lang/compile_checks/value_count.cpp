// Must not compile: the template has two placeholders, the call one value.
#include "lang/tr.h"

void call_site(int n) { (void)vd::tr_values("kringen.van", "{n} van {m}", n); }
