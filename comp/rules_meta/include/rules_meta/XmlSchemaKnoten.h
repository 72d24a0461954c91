// XmlSchemaKnoten: one element or attribute of a form's XML schema, as the S-XML reader and writer
// see it: its qualified path ("/{uri}:A/{uri}:@b"), its kind and the plain paths that tie it to a
// field or a context of the form's meta data. A form describes its schema as a vector of these in
// schema order; a node's parent is the node whose path equals getElternXPath().
//
// Kinds: 'V' the form sheet (root element), 'K' a context element, 'S' a field element that also
// opens a context, 'F' a field element or attribute, 'X' an attribute that carries no field.
//
// A plain value; copy freely. Throws nothing.
#pragma once

#include <cstdint>
#include <string>

namespace tarvelrules_33_0 {

class XmlSchemaKnoten {
public:
    XmlSchemaKnoten(int32_t id, std::string xpath, char knotenArt, std::string vordruckName, std::string kontextPfad,
                    std::string feldPfad, bool mzi, int32_t nummer);
    XmlSchemaKnoten(const XmlSchemaKnoten&) = default;
    XmlSchemaKnoten& operator=(const XmlSchemaKnoten&) = default;
    virtual ~XmlSchemaKnoten() = default;

    // Position in schema order; orders the instances the writer builds.
    int32_t getId() const { return id_; }
    const std::string& getXPath() const { return xpath_; }
    char getKnotenArt() const { return knotenArt_; }
    // The root element's name for a 'V' node, else empty.
    const std::string& getVordruckName() const { return vordruckName_; }
    // The plain context path of a 'K' or 'S' node, else empty.
    const std::string& getKontextPfad() const { return kontextPfad_; }
    // The plain field path ("PfadName") of an 'F' or 'S' node, else empty.
    const std::string& getFeldPfad() const { return feldPfad_; }
    // The node carries the multi-line repetition (read when field names are unique).
    bool isMzi() const { return mzi_; }
    // The qualified path up to its last '/', or "" when it has none.
    std::string getElternXPath() const;

private:
    int32_t id_;
    std::string xpath_;
    char knotenArt_;
    std::string vordruckName_;
    std::string kontextPfad_;
    std::string feldPfad_;
    bool mzi_;
    int32_t nummer_;  // carried for the generated tables; no operation reads it
};

}  // namespace tarvelrules_33_0
