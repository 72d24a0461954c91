/*
 * Turns a set of field values into an S-XML fragment. The writer checks its arguments, looks up
 * the schema node of each value and inserts the value, with its ancestors, into a tree of
 * InstanceNode objects. The Zusatzdaten go into the same tree afterwards, and missing top-level
 * instances are added last. Only then is the tree converted to a DOM and serialised, so an input
 * error found on the way leaves no partial output. The order and the merging of siblings come from
 * InstanceNode, and the later steps rely on it.
 */
#include "rules_meta/SXMLWriter.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <unordered_map>

#include <boost/any.hpp>
#include <xercesc/dom/DOM.hpp>
#include <xercesc/framework/MemBufFormatTarget.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "rules_base/IDaten.h"
#include "rules_base/RtStringUtil.h"
#include "rules_base/UniversalStringTranscoder.h"
#include "rules_checks/DarstellungsInformation.h"
#include "rules_meta/IMetaDatenartVZApp.h"
#include "rules_meta/IMetaFeld.h"
#include "sxml/InstanceNode.h"

namespace tarvelrules_33_0 {

namespace {

using KnotenNachPfad = std::unordered_map<std::string, const XmlSchemaKnoten*>;

// An absent entry counts as false. An entry that is present but not a bool makes any_cast throw.
bool flag(const IMetaEntity& entity, const std::string& schluessel) {
    const boost::any& wert = entity.getWert(schluessel);
    return !wert.empty() && boost::any_cast<bool>(wert);
}

// The instance index of a node for an identifier whose indices have been checked against the
// field's maximum indices; a schema deeper than those indices is an input error as well.
int32_t knotenIndex(const XmlSchemaKnoten& knoten, const IIdentifier& id, bool eindeutig) {
    const std::vector<int32_t>& indices = id.getIndices();
    // The position is derived from the schema node and not from the identifier, so it can lie
    // beyond the indices even after their number has been matched against the field's maximum.
    auto an = [&](int32_t position) {
        if (position < 0 || std::size_t(position) >= indices.size()) {
            throw std::invalid_argument("Fuer das Feld '" + id.getName() + "' sind zu wenige Indices angegeben.");
        }
        return indices[std::size_t(position)];
    };
    const char art = knoten.getKnotenArt();
    // With unique names the identifier has just the sheet and the repetition. Contexts in between
    // cannot be told apart and are fixed to instance 1, as is a field whose node is not marked by
    // isMzi.
    if (eindeutig) {
        if (art == 'V') {
            return an(0);
        }
        return knoten.isMzi() ? an(1) : 1;
    }
    // Each node reads the index at the depth of its own path. For /A/K/F2 with [1, 3, 2] the K
    // step becomes instance 3 and the F2 step instance 2.
    switch (art) {
        case 'F':
            return an(pathDepth(knoten.getFeldPfad()));
        // 'S' nodes are found by field path like 'F' nodes, yet their instance follows the context
        // path.
        case 'K':
        case 'S':
            return an(pathDepth(knoten.getKontextPfad()));
        case 'V':
            return an(0);
        default:
            return 1;
    }
}

// Unique names: the sheet and the repetition; otherwise one index per step of the field path.
// Each index lies between 1 and the field's maximum for its position.
void pruefeIndices(const IIdentifier& id, const IMetaFeld& feld, bool eindeutig) {
    const boost::any& wert = feld.getWert("MaxIndices");
    const std::vector<int32_t>* max = boost::any_cast<std::vector<int32_t>>(&wert);
    const std::vector<int32_t>& indices = id.getIndices();
    // Absent, wrongly typed or empty maximum indices count as a mismatch. This also keeps front()
    // and back() below valid.
    bool passt = max != nullptr && !max->empty();
    if (passt && eindeutig) {
        // Only the outer positions of the maximum matter here. With a maximum of [1, 3, 2], the
        // indices [1, 2] pass and [1, 3] fail, because the repetition is compared with the last
        // entry.
        passt = indices.size() == 2 && indices[0] >= 1 && indices[0] <= max->front() && indices[1] >= 1 &&
                indices[1] <= max->back();
    } else if (passt) {
        // The sizes must agree before the loop, which reads the maximum at the same position as
        // the index.
        passt = indices.size() == max->size();
        for (std::size_t i = 0; passt && i < indices.size(); ++i) {
            passt = indices[i] >= 1 && indices[i] <= (*max)[i];
        }
    }
    if (!passt) {
        throw std::invalid_argument("Die Indices des Feldes '" + id.getName() +
                                    "' passen nicht zu seinen maximalen Indices.");
    }
}

// Descends from the root along the proper prefixes of the node's path and returns the parent
// instance of the node. A step ends at the first '/' after the next '}', so that a '/' inside a
// namespace URI never splits a step.
template <typename IndexFuer>
InstanceNode* baueVorfahren(InstanceNode& wurzel, const XmlSchemaKnoten& knoten, const KnotenNachPfad& nachPfad,
                            IndexFuer indexFuer) {
    const std::string& xpath = knoten.getXPath();
    InstanceNode* aktuell = &wurzel;
    std::size_t pos = 0;
    for (;;) {
        // For /{}:A/{}:K/{}:F2 the first round finds '}' at 2 and '/' at 5, giving the prefix
        // /{}:A. The second round gives /{}:A/{}:K. The third finds no further '/', so the K
        // instance is returned and the last step is left to the caller.
        const std::size_t zu = xpath.find('}', pos + 1);
        const std::size_t grenze = zu == std::string::npos ? std::string::npos : xpath.find('/', zu);
        if (grenze == std::string::npos) {
            return aktuell;
        }
        const std::string praefix = xpath.substr(0, grenze);
        const auto it = nachPfad.find(praefix);
        if (it == nachPfad.end()) {
            throw std::invalid_argument("Das XML-Schema enthaelt keinen Knoten fuer '" + praefix + "'.");
        }
        // The insertion returns the instance already present when id and index are the same, so
        // values with a common parent meet in one element.
        aktuell =
            aktuell->einfuegen(std::make_unique<InstanceNode>(praefix, it->second->getId(), indexFuer(*it->second)));
        pos = grenze;
    }
}

// Releases a DOM object that its factory handed out.
struct Freigabe {
    template <typename T>
    void operator()(T* objekt) const {
        // DOM objects come from the library's own memory management and must be given back through
        // release(), not delete.
        objekt->release();
    }
};

// Converts the finished instance tree into a DOM and writes that in the chosen encoding. The
// document lives only as long as one call of schreibe; the member pointer lets the helper methods
// create nodes in it and must not be used afterwards.
class Serialisierer {
public:
    explicit Serialisierer(bool utf8) : transcoder_(utf8), utf8_(utf8) {}

    std::string schreibe(const InstanceNode& wurzel) {
        using namespace xercesc;
        // The feature name asks for an implementation with load and save support, which the
        // serialiser and its output object need.
        DOMImplementation* impl = DOMImplementationRegistry::getDOMImplementation(u"LS");
        if (impl == nullptr) {
            throw std::runtime_error("keine DOM-Implementierung");
        }
        std::unique_ptr<DOMDocument, Freigabe> dokument(impl->createDocument());
        dokument_ = dokument.get();
        // A document may have only one root element, whereas several sheets give several top-level
        // elements. A fragment can hold them all.
        DOMDocumentFragment* fragment = dokument->createDocumentFragment();
        // No gaps are filled at this level; the writer has already put placeholders into the tree.
        for (const auto& kind : wurzel.kinder()) {
            DOMElement* element = neuesElement(*kind);
            baueInhalt(*element, *kind);
            fragment->appendChild(element);
        }

        std::unique_ptr<DOMLSSerializer, Freigabe> serialisierer(impl->createLSSerializer());
        DOMConfiguration* konfiguration = serialisierer->getDomConfig();
        konfiguration->setParameter(XMLUni::fgDOMWRTFormatPrettyPrint, true);
        konfiguration->setParameter(XMLUni::fgDOMXMLDeclaration, false);
        // The number is just the initial capacity; the buffer grows with the output.
        MemBufFormatTarget ziel(1023);
        std::unique_ptr<DOMLSOutput, Freigabe> ausgabe(impl->createLSOutput());
        ausgabe->setByteStream(&ziel);
        ausgabe->setEncoding(utf8_ ? u"UTF-8" : u"ISO-8859-15");
        // Failure is reported through the return value as well as by exceptions, so it has to be
        // checked.
        if (!serialisierer->write(fragment, ausgabe.get())) {
            throw std::runtime_error("Serialisierung fehlgeschlagen");
        }
        return std::string(reinterpret_cast<const char*>(ziel.getRawBuffer()), ziel.getLen());
    }

private:
    // A null namespace for the empty URI, so that no xmlns="" is written.
    xercesc::DOMElement* neuesElement(const InstanceNode& knoten) {
        const XMLChString uri = transcoder_.toXMLCh(knoten.namensraum());
        const XMLChString name = transcoder_.toXMLCh(knoten.lokalerName());
        return dokument_->createElementNS(uri.empty() ? nullptr : uri.c_str(), name.c_str());
    }

    // Relies on the children being sorted, so that instances of one element are adjacent and their
    // indices rise. The counter holds the index written last: if F2 exists only as instance 2, the
    // loop adds one empty F2 before it, which keeps the position readable from the element order.
    void baueInhalt(xercesc::DOMElement& element, const InstanceNode& knoten) {
        int32_t zaehler = 0;
        const std::string* vorheriger = nullptr;
        for (const auto& kind : knoten.kinder()) {
            // Attributes leave the loop before the counter is touched: they have no placeholders
            // and do not interrupt a run of equal elements.
            if (kind->istAttribut()) {
                const XMLChString uri = transcoder_.toXMLCh(kind->namensraum());
                const XMLChString name = transcoder_.toXMLCh(kind->lokalerName());
                xercesc::DOMAttr* attribut =
                    dokument_->createAttributeNS(uri.empty() ? nullptr : uri.c_str(), name.c_str());
                if (!kind->wert().empty()) {
                    attribut->setValue(transcoder_.toXMLCh(kind->wert()).c_str());
                }
                element.setAttributeNodeNS(attribut);
                continue;
            }
            // A new element name starts counting from 0 again. The pointer refers to a name inside
            // the tree, which does not change during serialisation.
            if (vorheriger == nullptr || *vorheriger != kind->name()) {
                zaehler = 0;
            }
            for (int32_t i = zaehler + 1; i < kind->index(); ++i) {
                element.appendChild(neuesElement(*kind));
            }
            xercesc::DOMElement* kindElement = neuesElement(*kind);
            // Without a text node the element is written in its short form, as a placeholder is.
            if (!kind->wert().empty()) {
                kindElement->appendChild(dokument_->createTextNode(transcoder_.toXMLCh(kind->wert()).c_str()));
            }
            baueInhalt(*kindElement, *kind);
            element.appendChild(kindElement);
            zaehler = kind->index();
            vorheriger = &kind->name();
        }
    }

    UniversalStringTranscoder transcoder_;
    bool utf8_;
    xercesc::DOMDocument* dokument_ = nullptr;
};

}  // namespace

// Only the addresses are kept, so the meta data and the nodes must outlive the writer.
SXMLWriter::SXMLWriter(const IMetaDatenartVZApp& meta, const std::vector<XmlSchemaKnoten>& knoten)
    : meta_(&meta), knoten_(&knoten) {}

std::string SXMLWriter::write(IDaten* daten, std::map<std::string, std::string>* zusatzdaten, XMLWriterModus* modus,
                              void*) {
    // The mode is checked completely before the data are looked at, so a mode error wins over a
    // data error.
    if (modus == nullptr) {
        throw std::invalid_argument("Uebergebener XMLWriterModus darf nicht NULL sein");
    }
    if (!modus->Vorsatz.empty()) {
        throw std::invalid_argument("Uebergebener XMLWriterModus#Vorsatz muss leer sein");
    }
    // The DOM serialiser escapes characters such as & and < by itself, so output without this
    // replacement is not on offer.
    if (!modus->ErsetzeXMLSonderzeichen) {
        throw std::invalid_argument("Uebergebener Wert fuer XMLWriterModus#ErsetzeXMLSonderzeichen muss true sein");
    }
    if (daten == nullptr) {
        throw std::invalid_argument("Uebergebene Daten duerfen nicht NULL sein");
    }

    // The first map serves the ancestors of a path and exact Zusatzdaten keys, the second finds
    // the node of a field. emplace keeps the first node if a path occurs twice. Both hold pointers
    // into the node list.
    KnotenNachPfad nachPfad;
    KnotenNachPfad nachFeldPfad;
    for (const XmlSchemaKnoten& k : *knoten_) {
        nachPfad.emplace(k.getXPath(), &k);
        if (k.getKnotenArt() == 'F' || k.getKnotenArt() == 'S') {
            nachFeldPfad.emplace(k.getFeldPfad(), &k);
        }
    }
    const bool eindeutig = flag(*meta_, "Feldnamen_Eindeutig");
    // An artificial root without a name; it is not written itself, and its children are the
    // top-level elements.
    InstanceNode wurzel(std::string(), InstanceNode::WURZEL_ID, 1);

    for (auto it = daten->iterator(); it->hasNext(); it->next()) {
        const IIdentifier& id = it->getIdentifier();
        const std::string& name = id.getName();
        // The result must stay in a variable because the pointer taken from it next points into
        // it. A wrong type and a null field are treated alike, as an unknown field.
        const boost::any gefunden = meta_->getWertParams("MetaFeld", {boost::any(name)});
        const IMetaFeld* const* feldZeiger = boost::any_cast<const IMetaFeld*>(&gefunden);
        const IMetaFeld* feld = feldZeiger != nullptr ? *feldZeiger : nullptr;
        if (feld == nullptr) {
            throw std::invalid_argument("Die Feldkennung '" + name + "' ist nicht in den Metadaten modelliert.");
        }
        // This comes before the other checks, so a transient field may carry indices that would
        // otherwise be refused.
        if (flag(*feld, "TransientField")) {
            continue;
        }
        if (id.getUsb() != -2) {
            throw std::invalid_argument("Fuer das Feld '" + name + "' darf kein Untersachbereich angegeben werden.");
        }
        // Has to run before the tree is built: each missing instance below an index becomes a
        // placeholder, and an unchecked index of two billion would ask for that many.
        pruefeIndices(id, *feld, eindeutig);
        const auto knoten = nachFeldPfad.find(name);
        if (knoten == nachFeldPfad.end()) {
            throw std::invalid_argument("Fuer das Feld '" + name +
                                        "' wurde keine Abbildung auf das XML-Schema modelliert.");
        }
        auto indexFuer = [&](const XmlSchemaKnoten& k) { return knotenIndex(k, id, eindeutig); };
        InstanceNode* eltern = baueVorfahren(wurzel, *knoten->second, nachPfad, indexFuer);

        std::string wert = it->getWert();
        if (modus->Darstellung != nullptr) {
            // The tax-number data of the conversion are not part of the mode.
            wert = feld->convert(wert, *modus->Darstellung, false, nullptr);
        }
        const XmlSchemaKnoten& k = *knoten->second;
        // If the instance already exists, perhaps as the ancestor of an earlier value, the
        // insertion returns it and the value is set there.
        eltern->einfuegen(std::make_unique<InstanceNode>(k.getXPath(), k.getId(), indexFuer(k)))->setWert(wert);
    }

    if (zusatzdaten != nullptr) {
        for (const auto& [schluessel, wert] : *zusatzdaten) {
            const XmlSchemaKnoten* treffer = nullptr;
            // An exact path is preferred. Otherwise the key must equal the whole last step after
            // the final ':', so @version finds /{}:A/{}:@version.
            if (const auto genau = nachPfad.find(schluessel); genau != nachPfad.end()) {
                treffer = genau->second;
            } else {
                int anzahl = 0;
                for (const XmlSchemaKnoten& k : *knoten_) {
                    const std::size_t pos = k.getXPath().rfind(':');
                    if (pos != std::string::npos && k.getXPath().compare(pos + 1, std::string::npos, schluessel) == 0) {
                        // Each further match overwrites the pointer, which does no harm as it is
                        // used only when exactly one was counted.
                        treffer = &k;
                        ++anzahl;
                    }
                }
                if (anzahl == 0) {
                    throw std::invalid_argument("Der als Zusatzdaten-Key angegebene Pseudo-XPath-Ausdruck '" +
                                                schluessel +
                                                "' aus den Zusatzdaten ist laut XML-Schema nicht gueltig.");
                }
                if (anzahl > 1) {
                    throw std::invalid_argument("Der als Zusatzdaten-Key angegebene Pseudo-XPath-Ausdruck '" +
                                                schluessel + "' ist nicht eindeutig.");
                }
            }
            // A key carries no indices, so every step on the way is taken as instance 1.
            auto eins = [](const XmlSchemaKnoten&) { return 1; };
            InstanceNode* eltern = baueVorfahren(wurzel, *treffer, nachPfad, eins);
            eltern->einfuegen(std::make_unique<InstanceNode>(treffer->getXPath(), treffer->getId(), 1))->setWert(wert);
        }
    }

    // Placeholders for missing top-level instances.
    std::vector<std::unique_ptr<InstanceNode>> luecken;
    int32_t zaehler = 0;
    const std::string* vorheriger = nullptr;
    for (const auto& kind : wurzel.kinder()) {
        if (vorheriger == nullptr || *vorheriger != kind->name()) {
            zaehler = 0;
        }
        for (int32_t i = zaehler + 1; i < kind->index(); ++i) {
            luecken.push_back(std::make_unique<InstanceNode>(kind->name(), kind->id(), i));
        }
        zaehler = kind->index();
        vorheriger = &kind->name();
    }
    for (auto& luecke : luecken) {
        wurzel.einfuegen(std::move(luecke));
    }

    if (wurzel.kinder().empty()) {
        return std::string();  // the serialiser would write a lone line break
    }
    const bool utf8 = flag(*meta_, "EncodingUTF8");
    try {
        // Whatever fails from here on, including the conversion of characters, appears to the
        // caller as one general runtime error.
        return Serialisierer(utf8).schreibe(wurzel);
    } catch (...) {
        throw std::runtime_error("Unerwarteter Fehler beim Erstellen des XML-Fragments.");
    }
}

}  // namespace tarvelrules_33_0
