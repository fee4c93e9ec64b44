#include "app/app.h"

#include "lang/tr.h"

namespace vd {

std::string_view ready_status() {
    return tr("app.klaar", "Klaar. Begin een nieuw project, open een bestaand bestand of bekijk het voorbeeld.");
}

}  // namespace vd
