// Must not compile: a key that is not a constant cannot reach the table.
#include "lang/tr.h"

void call_site(const char (&key)[12]) { (void)vd::tr(key, "Tekst"); }
