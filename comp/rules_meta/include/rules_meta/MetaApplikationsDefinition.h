// MetaApplikationsDefinition: the application record from which the meta data of a source data
// kind of the field mapping is built (the second constructor of MetaDatenartVZApp): the data
// kind's properties and the source fields it refers to.
//
// The referenced source fields are given as a text of entries separated by ';', each "field=text"
// (an entry without '=' maps the field to ""), and kept as an ordered map. A plain value.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace tarvelrules_33_0 {

struct MetaApplikationsDefinition {
    MetaApplikationsDefinition(std::string datenart, std::string langName, int32_t vz, std::string appVersion,
                               std::string version, std::string branchUrsprung, bool vzBasiert, char dezimaltrenner,
                               bool encodingUTF8, const std::string& referenzierteQuellfelder);

    std::string datenart;
    std::string langName;
    int32_t vz;  // 0 for none
    std::string appVersion;
    std::string version;
    std::string branchUrsprung;
    bool vzBasiert;
    char dezimaltrenner;
    bool encodingUTF8;
    std::map<std::string, std::string> referenzierteQuellfelder;
};

}  // namespace tarvelrules_33_0
