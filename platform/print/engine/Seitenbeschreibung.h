// The page description as a small element tree, read with the hardened SAX2 reader. Texts and
// attribute values are ISO-8859-15 bytes (characters outside it become '?').
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>


namespace quba::host {

struct Knoten {
    std::string name;
    std::map<std::string, std::string> attribute;
    std::vector<Knoten> kinder;
    std::string text;

    std::string attribut(const std::string& n) const {
        const auto it = attribute.find(n);
        return it == attribute.end() ? "" : it->second;
    }
    const Knoten* kind(const std::string& n) const {
        for (const Knoten& k : kinder) {
            if (k.name == n) return &k;
        }
        return nullptr;
    }
};

// Throws std::runtime_error with the reader's message for a document it refuses or cannot read.
Knoten leseSeitenbeschreibung(const std::string& text);

}  // namespace quba::host
