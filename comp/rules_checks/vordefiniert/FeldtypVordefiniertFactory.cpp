/*
 * Maps the name of a predefined field type to the verifier that checks it. Callers get a reference
 * to a shared constant object and must not free it. Except for the tax number type, whose class
 * supplies its own instance, the objects are created on first request by one template.
 */
#include "rules_checks/FeldtypVordefiniertFactory.h"

#include "vordefiniert/BICVerifier.h"
#include "vordefiniert/BundesfinanzamtsnummerVerifier.h"
#include "vordefiniert/BundessteuernummerVerifier.h"
#include "vordefiniert/DatumMMJJVerifier.h"
#include "vordefiniert/DatumTTMMJJVerifier.h"
#include "vordefiniert/DeutscheUStIdNrVerifier.h"
#include "vordefiniert/EMailVerifier.h"
#include "vordefiniert/FeldtypNamen.h"
#include "vordefiniert/IBANVerifier.h"
#include "vordefiniert/IdNrVerifier.h"
#include "vordefiniert/LaenderkuerzelVerifier.h"
#include "vordefiniert/RegistrierungsnummerVerifier.h"
#include "vordefiniert/SteuernummerVerifier.h"
#include "vordefiniert/UStIdNrVerifier.h"
#include "vordefiniert/VerfahrenskennungVerifier.h"

#include <stdexcept>

namespace tarvelrules_33_0 {
namespace {

// Function-local statics: created on first use, thread-safe.
template <typename Verifier>
const IFeldtypVordefiniert& einzige() {
    // Each template argument has a static of its own, which outlives the call, so the returned
    // reference stays valid.
    static const Verifier verifier;
    return verifier;
}

}  // namespace

const IFeldtypVordefiniert& FeldtypVordefiniertFactory::getFeldtyp(const std::string& typName) {
    using namespace feldtyp;
    if (typName == IDNR) return einzige<IdNrVerifier>();
    // Uses the instance that BundessteuernummerVerifier also calls; einzige would make a second
    // object beside it.
    if (typName == STEUERNUMMER) return SteuernummerVerifier::instanz();
    if (typName == BUNDESFINANZAMTSNUMMER) return einzige<BundesfinanzamtsnummerVerifier>();
    if (typName == LAENDERKUERZEL) return einzige<LaenderkuerzelVerifier>();
    if (typName == USTIDNR) return einzige<UStIdNrVerifier>();
    if (typName == BUNDESSTEUERNUMMER) return einzige<BundessteuernummerVerifier>();
    if (typName == EMAIL) return einzige<EMailVerifier>();
    if (typName == IBAN) return einzige<IBANVerifier>();
    if (typName == BIC) return einzige<BICVerifier>();
    if (typName == DATUM_MMJJ) return einzige<DatumMMJJVerifier>();
    if (typName == DATUM_TTMMJJ) return einzige<DatumTTMMJJVerifier>();
    if (typName == DEUTSCHE_USTIDNR) return einzige<DeutscheUStIdNrVerifier>();
    if (typName == VERFAHRENSKENNUNG) return einzige<VerfahrenskennungVerifier>();
    if (typName == REGISTRIERUNGSNUMMER) return einzige<RegistrierungsnummerVerifier>();
    // Reached by an empty name, an unknown one or one in other case, since the comparisons are
    // exact. No default verifier exists, so a new type needs a line above.
    throw std::runtime_error("Ungueltiger Vordefinierter Typ");
}

}  // namespace tarvelrules_33_0
