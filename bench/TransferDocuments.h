// The synthetic transfer documents of the reading benchmarks (1, 100 and 10,000 payload
// blocks, each a few kilobytes) and the query tree of the transfer-document reading. Each
// document is built once per process and kept.
#pragma once

#include <map>
#include <string>

#include "util/xml/XmlQuery.h"

namespace quba::bench {

using util::xml::XmlQuery;

// One payload block: header and a form of about three kilobytes.
inline std::string block(int n) {
    // Umlauts are octal escapes of their single ISO-8859-15 bytes, the encoding transferDocument
    // declares. An octal escape stops after three digits, so the e after \337 stays a letter,
    // where a hex escape would swallow it.
    std::string xml = "<Nutzdatenblock>\n<NutzdatenHeader version=\"11\">\n<NutzdatenTicket>" +
                      std::to_string(100000 + n) +
                      "</NutzdatenTicket>\n<Empfaenger id=\"F\">9198</Empfaenger>\n<Hersteller>"
                      "<ProduktName>Bench</ProduktName><ProduktVersion>1.0</ProduktVersion></Hersteller>\n"
                      "<DatenLieferant>M\374ller &amp; S\366hne, Hauptstra\337e 1</DatenLieferant>\n"
                      "</NutzdatenHeader>\n<Nutzdaten>\n"
                      "<Anmeldungssteuern art=\"Pemox\" version=\"201601\">\n"
                      "<DatenLieferant><Name>M\374ller</Name><Strasse>Hauptstra\337e 1</Strasse>"
                      "<PLZ>12345</PLZ><Ort>Musterstadt</Ort></DatenLieferant>\n"
                      "<Erstellungsdatum>20160110</Erstellungsdatum>\n<Steuerfall>\n"
                      "<Unternehmer><Bezeichnung>M\374ller &amp; S\366hne GmbH</Bezeichnung></Unternehmer>\n"
                      "<Pemoxbogen>\n<Jahr>2016</Jahr><Zeitraum>01</Zeitraum>"
                      "<Steuernummer>9198011310010</Steuernummer>\n";
    // Writes 120 elements, Kz10 to Kz129. n % 7 varies the integer part between neighbouring
    // blocks, and the decimals are not padded: for n = 8, Kz10 is 131,10 and Kz105 is 1366,5.
    for (int kz = 10; kz < 130; ++kz) {
        const std::string name = "Kz" + std::to_string(kz);
        xml +=
            "<" + name + ">" + std::to_string(kz * 13 + n % 7) + "," + std::to_string(kz % 100) + "</" + name + ">\n";
    }
    xml += "</Pemoxbogen>\n</Steuerfall>\n</Anmeldungssteuern>\n</Nutzdaten>\n</Nutzdatenblock>\n";
    return xml;
}

inline std::string transferDocument(int blocks) {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\n"
        "<Tarvel xmlns=\"http://www.example.invalid/tarvel\" version=\"11\">\n"
        "<TransferHeader version=\"11\"><Verfahren>Anmeldungssteuern</Verfahren>"
        "<DatenArt>Pemox</DatenArt></TransferHeader>\n<DatenTeil>\n";
    // Numbering from 0 gives tickets 100000 to 109999 for 10,000 blocks, all different and equally
    // long.
    for (int i = 0; i < blocks; ++i) xml += block(i);
    xml += "</DatenTeil>\n</Tarvel>\n";
    return xml;
}

inline const std::string& document(int blocks) {
    // Callers keep references into this map. Its nodes do not move on insertion, so the text of
    // one size stays valid when another is added. The first call for a size builds the text, so
    // make it before a timed loop.
    static std::map<int, std::string> documents;
    auto it = documents.find(blocks);
    if (it == documents.end()) it = documents.emplace(blocks, transferDocument(blocks)).first;
    return it->second;
}

// The query tree of the transfer-document reading.
inline XmlQuery transferQuery() {
    XmlQuery header("NutzdatenHeader", -1);
    for (const char* xpath : {"@version", "NutzdatenTicket[1]", "Empfaenger[1]", "Empfaenger[1]/@id",
                              "Hersteller[1]/ProduktName[1]", "Hersteller[1]/ProduktVersion[1]", "DatenLieferant[1]"}) {
        header.addChild(XmlQuery(xpath, -1));
    }
    // The last step has no index, so it matches every payload block, while the steps above it take
    // the first. The order of addChild calls matters: the benchmarks ask for the blocks as set 0
    // of the root and for Nutzdaten as value 1 of a block.
    XmlQuery blockNode("/Tarvel[1]/DatenTeil[1]/Nutzdatenblock", -1);
    blockNode.addChild(header);
    blockNode.addChild(XmlQuery("Nutzdaten", -1));
    XmlQuery root;
    root.addChild(blockNode);
    root.addChild(XmlQuery("/Tarvel[1]/DatenTeil[1]", -1));
    return root;
}

}  // namespace quba::bench
