/*
 * Builds the table of validators once and then only looks them up. The constructor files each
 * validator under the key it reports itself, instanz creates the single table on first use, and
 * findeValidator lends out pointers that the table keeps owning.
 */
#include "ustid/UstIdNrValidatorRegistry.h"

#include "ustid/UstIdNrValidatoren.h"

namespace tarvelrules_33_0 {

// Validators do not register themselves, so a new one is found only after it is added here. The
// order of the lines has no effect on lookups as long as the keys differ.
UstIdNrValidatorRegistry::UstIdNrValidatorRegistry() {
    fuegeEin(std::make_unique<AustriaValidator>());
    fuegeEin(std::make_unique<BelgienValidator>());
    fuegeEin(std::make_unique<BritannienValidator>());
    fuegeEin(std::make_unique<BulgarienValidator>());
    fuegeEin(std::make_unique<DaenemarkValidator>());
    fuegeEin(std::make_unique<DeutschlandValidator>());
    fuegeEin(std::make_unique<EstlandValidator>());
    fuegeEin(std::make_unique<FinnlandValidator>());
    fuegeEin(std::make_unique<FrankreichValidator>());
    fuegeEin(std::make_unique<GriechenlandValidator>());
    fuegeEin(std::make_unique<IrlandValidator>());
    fuegeEin(std::make_unique<ItalienValidator>());
    fuegeEin(std::make_unique<KroatienValidator>());
    fuegeEin(std::make_unique<LettlandValidator>());
    fuegeEin(std::make_unique<LitauenValidator>());
    fuegeEin(std::make_unique<LuxemburgValidator>());
    fuegeEin(std::make_unique<MaltaValidator>());
    fuegeEin(std::make_unique<NiederlandeValidator>());
    fuegeEin(std::make_unique<PolenValidator>());
    fuegeEin(std::make_unique<PortugalValidator>());
    fuegeEin(std::make_unique<RumaenienValidator>());
    fuegeEin(std::make_unique<SchwedenValidator>());
    fuegeEin(std::make_unique<SlowakeiValidator>());
    fuegeEin(std::make_unique<SlowenienValidator>());
    fuegeEin(std::make_unique<SpanienValidator>());
    fuegeEin(std::make_unique<TschechienValidator>());
    fuegeEin(std::make_unique<UngarnValidator>());
    fuegeEin(std::make_unique<ZypernValidator>());
}

void UstIdNrValidatorRegistry::fuegeEin(std::unique_ptr<IUstIdNrValidator> validator) {
    // The key is taken while validator still owns the object, because the pointer is given away in
    // the next step.
    std::string kennung = validator->getLaenderkennung();
    // emplace does not overwrite: if two validators reported the same key, the first would stay,
    // the second would be destroyed without notice and size() would be one lower.
    validatoren_.emplace(std::move(kennung), std::move(validator));
}

const UstIdNrValidatorRegistry& UstIdNrValidatorRegistry::instanz() {
    static const UstIdNrValidatorRegistry registry;
    return registry;
}

// An unknown key is an ordinary outcome, so callers must test for null before using the result.
// find leaves the map unchanged, which lets threads share the one instance.
const IUstIdNrValidator* UstIdNrValidatorRegistry::findeValidator(const std::string& kennung) const {
    const auto it = validatoren_.find(kennung);
    return it == validatoren_.end() ? nullptr : it->second.get();
}

}  // namespace tarvelrules_33_0
