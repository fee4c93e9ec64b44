// Must not compile: the namespace "onbekend" is not a key namespace.
#include "lang/tr.h"

void call_site() { (void)vd::tr("onbekend.tekst", "Tekst"); }
