// TestfallProtokoll: what the test-case record (Testfall) of one validation call needs: the
// data, the recorded findings, the relevant identifiers, the application conditions, the mode,
// the logger, the meta data view and the call (checkAll or check). schreibe writes the record
// as one debug line when debug logging is on, so that a failing case can be replayed as a test.
//
// Owns nothing; everything given must outlive the object (the meta data view only until
// schreibe, which forgets it). Not thread-safe.
#pragma once

#include "rules_base/IdentifierZeigerMenge.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace tarvelrules_33_0 {

class ErgebnisWrapper;
class IApplikationsBed;
class IDaten;
class IIdentifier;
class ILogger;
class IMetaDataValidierung;
class ValidierungsModus;

class TestfallProtokoll {
public:
    static constexpr int32_t METHODE_CHECK = 0;
    static constexpr int32_t METHODE_CHECK_ALL = 1;

    TestfallProtokoll(const IDaten& daten, const ErgebnisWrapper& ergebnis, const IdentifierPtrSet& relevanteFelder,
                      const std::map<std::string, IApplikationsBed*>& applikationsbedingungen,
                      const ValidierungsModus& modus, ILogger& logger, const IMetaDataValidierung& meta,
                      int32_t methode);
    TestfallProtokoll(const TestfallProtokoll&) = delete;
    TestfallProtokoll& operator=(const TestfallProtokoll&) = delete;

    // Logs the record at debug level when debug logging is on; a failure while building it is
    // logged in its place and does not leave the call. Forgets the meta data view afterwards.
    void schreibe();

    // The document without the header line.
    std::string erstelleDokument() const;
    std::string erstelleKopf() const;

    // The identifier text of the record, such as /[]/A[1]/B[2]/C[3].
    static std::string identifierText(const IIdentifier& identifier);

private:
    const IMetaDataValidierung& meta() const;

    const IDaten& daten_;
    const ErgebnisWrapper& ergebnis_;
    const IdentifierPtrSet& relevanteFelder_;
    const std::map<std::string, IApplikationsBed*>& applikationsbedingungen_;
    const ValidierungsModus& modus_;
    ILogger& logger_;
    const IMetaDataValidierung* meta_;
    int32_t methode_;
};

}  // namespace tarvelrules_33_0
