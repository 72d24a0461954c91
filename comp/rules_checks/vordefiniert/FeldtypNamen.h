// The names of the predefined field types, as the form's format descriptors name them. Names
// are compared exactly ("deutscheUStIdNr" begins with a lower-case letter).
//
// Process-wide constants created at load; read-only.
#pragma once

#include <string>

namespace tarvelrules_33_0::feldtyp {

inline const std::string BIC{"BIC"};
inline const std::string BUNDESFINANZAMTSNUMMER{"Bundesfinanzamtsnummer"};
inline const std::string BUNDESSTEUERNUMMER{"Bundessteuernummer"};
inline const std::string DATUM_MMJJ{"DATUM_MMJJ"};
inline const std::string DATUM_TTMMJJ{"DATUM_TTMMJJ"};
inline const std::string EMAIL{"EMail"};
inline const std::string IBAN{"IBAN"};
inline const std::string IDNR{"IDNr"};
inline const std::string LAENDERKUERZEL{"Laenderkuerzel"};
inline const std::string USTIDNR{"UStIdNr"};
inline const std::string STEUERNUMMER{"Steuernummer"};
inline const std::string DEUTSCHE_USTIDNR{"deutscheUStIdNr"};
inline const std::string VERFAHRENSKENNUNG{"Verfahrenskennung"};
inline const std::string REGISTRIERUNGSNUMMER{"Registrierungsnummer"};

}  // namespace tarvelrules_33_0::feldtyp
