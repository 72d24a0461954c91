/*
 * Gathers lists in a sorted map until finish writes each as an AuswahlListe element below one
 * root.
 */
#include "AuswahlListenWriter.h"

namespace quba::qim2 {

AuswahlListenWriter::AuswahlListenWriter(std::string& ausgabe) : XmlStreamWriter(ausgabe, "ISO-8859-15", true) {
    setDefaultNamespace("http://www.example.invalid/QubaXML/1.0/QubaGetAuswahlListen");
}

void AuswahlListenWriter::addAuswahlListe(const std::string& feldkennung, const std::vector<std::string>& werte) {
    listen_.emplace(feldkennung, werte);
}

void AuswahlListenWriter::finish() {
    if (!listen_.empty()) {
        writeStartDocument();
        writeStartElement("QubaGetAuswahlListen");
        for (const auto& [feldkennung, werte] : listen_) {
            writeStartElement("AuswahlListe");
            writeTextElement("Feldkennung", feldkennung);
            // A field without values still gets its AuswahlListe, holding only the Feldkennung.
            for (const std::string& wert : werte) writeTextElement("ListenElement", wert);
            writeEndElement();
        }
        // The root element is still open here, and this call is all that is left to close it.
        writeEndDocument();
    }
    // A second finish without new lists therefore writes nothing.
    listen_.clear();
}

}  // namespace quba::qim2
