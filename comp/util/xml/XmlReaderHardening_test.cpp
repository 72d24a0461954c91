// The reader never reads a DTD or an external entity, and refuses documents it should not
// follow: these tests watch the file system to make sure no file is even opened.
#include "util/xml/XmlReader.h"

#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <utility>
#include <vector>

#include "test_support/XmlReaderTestSupport.h"
#include "util/xml/HardenedSaxReader.h"
#include "util/xml/XmlTransform.h"

namespace quba::util::xml {
namespace {

// A temporary folder whose file accesses are watched.
class WatchedFolder {
public:
    WatchedFolder() {
        char pattern[] = "/tmp/xpathreaderXXXXXX";
        folder_ = mkdtemp(pattern);
        fd_ = inotify_init1(IN_NONBLOCK);
        watch_ = inotify_add_watch(fd_, folder_.c_str(), IN_OPEN | IN_ACCESS);
    }
    ~WatchedFolder() {
        close(fd_);
        for (const std::string& f : files_) unlink(f.c_str());
        rmdir(folder_.c_str());
    }
    bool ready() const { return fd_ >= 0 && watch_ >= 0; }
    std::string add(const std::string& name, const std::string& content) {
        const std::string path = folder_ + "/" + name;
        std::ofstream(path) << content;
        files_.push_back(path);
        drain();  // writing the file is not what is watched for
        return path;
    }
    // True when anything in the folder was opened or read since the last call.
    bool drain() {
        char buffer[4096];
        bool any = false;
        while (read(fd_, buffer, sizeof buffer) > 0) any = true;
        return any;
    }

private:
    std::string folder_;
    std::vector<std::string> files_;
    int fd_ = -1;
    int watch_ = -1;
};

TEST(XmlReaderHardeningTest, DoctypeIsRefusedWithoutOpeningAnyFile) {
    WatchedFolder folder;
    ASSERT_TRUE(folder.ready());
    const std::string secret = folder.add("secret.txt", "geheim");
    const std::string dtd = folder.add("extern.dtd", "<!ENTITY e SYSTEM 'secret.txt'>");
    const std::string docs[] = {
        "<?xml version='1.0'?><!DOCTYPE a [<!ENTITY x SYSTEM 'file://" + secret + "'>]><a><b>&x;</b></a>",
        "<!DOCTYPE a SYSTEM 'file://" + dtd + "'><a><b>&e;</b></a>",
        "<!DOCTYPE a [<!ENTITY % p SYSTEM 'file://" + dtd + "'> %p;]><a><b>&e;</b></a>",
        "<!DOCTYPE a [<!ENTITY l 'lol'><!ENTITY l2 '&l;&l;&l;&l;&l;&l;'>]><a><b>&l2;</b></a>",
        "<!DOCTYPE a><a><b>x</b></a>",
    };
    for (const std::string& doc : docs) {
        const XmlResultSet set = test::readOne(doc, "/a/b", "ISO-8859-15");
        EXPECT_EQ(set.getErrorCode(), 3) << doc;
        EXPECT_NE(set.getErrorMessage().find("DOCTYPE"), std::string::npos) << set.getErrorMessage();
        EXPECT_FALSE(set.hasValue(0));
        EXPECT_FALSE(folder.drain()) << "a file was opened for " << doc;
    }
    // The same in UTF-16, where the byte scan of the prolog does not see the declaration and
    // the parser's DTD callback refuses it.
    std::string wide = "\xFF\xFE";
    for (char c : docs[0]) {
        wide += c;
        wide += '\0';
    }
    const XmlResultSet set = test::readOne(wide, "/a/b");
    EXPECT_EQ(set.getErrorCode(), 3);
    EXPECT_NE(set.getErrorMessage().find("DOCTYPE"), std::string::npos) << set.getErrorMessage();
    EXPECT_FALSE(folder.drain());
    // The watch works: reading the file shows up.
    std::ifstream(secret).get();
    EXPECT_TRUE(folder.drain());
}

// Transform mode reads with the same set-up: a DOCTYPE is refused before anything is
// opened, and the output holds nothing of the document past it.
TEST(XmlReaderHardeningTest, TransformRefusesDoctypeWithoutOpeningAnyFile) {
    WatchedFolder folder;
    ASSERT_TRUE(folder.ready());
    const std::string secret = folder.add("secret.txt", "geheim");
    const std::string doc =
        "<?xml version='1.0'?><!DOCTYPE r [<!ENTITY x SYSTEM 'file://" + secret + "'>]><r><a>&x;</a></r>";
    for (const std::string encoding : {"", "ISO-8859-15"}) {
        TransformationTable table;
        table.addText("/r/a", "X");
        std::string output;
        const XmlResultSet set =
            readXmlTransform(doc.data(), doc.size(), XmlQuery(), table, &output, "", nullptr, encoding);
        EXPECT_EQ(set.getErrorCode(), 3);
        EXPECT_NE(set.getErrorMessage().find("DOCTYPE"), std::string::npos) << set.getErrorMessage();
        EXPECT_EQ(output, "");
        EXPECT_TRUE(table.getMatchRanges(0).empty());
        EXPECT_FALSE(folder.drain()) << "a file was opened";
    }
    EXPECT_THROW(transformXml(doc, "/r/a", "X"), std::runtime_error);
    EXPECT_FALSE(folder.drain());
}

TEST(XmlReaderHardeningTest, DeepNestingIsRefusedCleanly) {
    const std::size_t depth = 100000;
    std::string doc;
    for (std::size_t i = 0; i < depth; ++i) doc += "<a>";
    for (std::size_t i = 0; i < depth; ++i) doc += "</a>";
    const XmlResultSet set = test::readOne(doc, "//a");
    EXPECT_EQ(set.getErrorCode(), 3);
    EXPECT_NE(set.getErrorMessage().find("zu tief verschachtelt"), std::string::npos) << set.getErrorMessage();

    std::string deepest;
    for (std::size_t i = 0; i < kMaxElementDepth; ++i) deepest += "<a>";
    deepest += "x";
    for (std::size_t i = 0; i < kMaxElementDepth; ++i) deepest += "</a>";
    const XmlResultSet ok = test::readOne(deepest, "//a");
    EXPECT_FALSE(ok.hasError()) << ok.getErrorMessage();
    EXPECT_EQ(ok.getValueCount(0), kMaxElementDepth);

    // Transform mode reads with the same cap.
    try {
        (void)transformXml(doc, "//a", "X");
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("zu tief verschachtelt"), std::string::npos) << e.what();
    }
    EXPECT_EQ(transformXml(deepest, "/a", "X"), "<a>X</a>");
}

// `text` (ASCII) in units of `width` bytes, big- or little-endian, after `bom`.
std::string wideText(const std::string& text, int width, bool bigEndian, const std::string& bom) {
    std::string wide = bom;
    for (char c : text) {
        std::string unit(static_cast<std::size_t>(width), '\0');
        unit[bigEndian ? unit.size() - 1 : 0] = c;
        wide += unit;
    }
    return wide;
}

// A document in one of the forms the parser recognises, with its unit width and order.
struct Form {
    std::string name;
    std::string doc;
    int width;
    bool bigEndian;
};

// The document in every form: 8-bit, UTF-8 with its mark, UTF-16 with and without a byte
// order mark, UTF-32 with one.
std::vector<Form> inEveryEncoding(const std::string& doc) {
    const std::string decl16 = "<?xml version='1.0' encoding='UTF-16'?>";
    return {
        {"8-bit", doc, 1, false},
        {"UTF-8 mark", "\xEF\xBB\xBF" + doc, 1, false},
        {"UTF-16LE mark", wideText(doc, 2, false, "\xFF\xFE"), 2, false},
        {"UTF-16BE mark", wideText(doc, 2, true, "\xFE\xFF"), 2, true},
        {"UTF-16LE", wideText(decl16 + doc, 2, false, ""), 2, false},
        {"UTF-16BE", wideText(decl16 + doc, 2, true, ""), 2, true},
        {"UTF-32BE mark", wideText(doc, 4, true, std::string("\0\0\xFE\xFF", 4)), 4, true},
    };
}

TEST(XmlReaderHardeningTest, EveryDoctypeIsRefusedInEveryEncoding) {
    for (const std::string doctype : {"<!DOCTYPE a>", "<!DOCTYPE a >", "<!DOCTYPE a SYSTEM 'x.dtd'>",
                                      "<!DOCTYPE a PUBLIC 'p' 'x.dtd'>", "<!DOCTYPE a []>"}) {
        for (const auto& [form, doc, width, bigEndian] : inEveryEncoding(doctype + "<a><b>x</b></a>")) {
            // In one call, step by step, and continued through a holder.
            XmlParseStateHolder holder;
            for (XmlParseStateHolder* h : {static_cast<XmlParseStateHolder*>(nullptr), &holder}) {
                const XmlResultSet set = readXml(doc.data(), doc.size(), XmlQuery("/a/b"), "", h, "");
                EXPECT_EQ(set.getErrorCode(), 3) << form << ": " << doctype;
                EXPECT_NE(set.getErrorMessage().find("DOCTYPE"), std::string::npos) << set.getErrorMessage();
                EXPECT_FALSE(set.hasValue(0));
            }
            EXPECT_THROW(readXmlValue(doc, "/a/b"), std::runtime_error) << form << ": " << doctype;
        }
    }
}

TEST(XmlReaderHardeningTest, RangesLieInTheInputWithOrWithoutAByteOrderMark) {
    // The parser counts its offsets from after a byte order mark; the ranges do not.
    for (const auto& [form, doc, width, bigEndian] : inEveryEncoding("<a><b>x</b></a>")) {
        const std::string unit = wideText("x", width, bigEndian, "");
        XmlParseStateHolder holder;
        for (XmlParseStateHolder* h : {static_cast<XmlParseStateHolder*>(nullptr), &holder}) {
            const XmlResultSet set = readXml(doc.data(), doc.size(), XmlQuery("/a/b"), "", h, "");
            EXPECT_FALSE(set.hasError()) << form << ": " << set.getErrorMessage();
            EXPECT_EQ(test::rawTexts(set, 0), std::vector<std::string>{unit}) << form;
        }
    }
    const std::string marked = "\xEF\xBB\xBF<a><b>x</b></a>";
    // In one call, where the tag starts are found by looking back from the parser's offset.
    EXPECT_EQ(test::rawTexts(test::readOne(marked, "/a/b", "UTF-8"), 0), std::vector<std::string>{"x"});
    EXPECT_EQ(readXmlValue(marked, "/a/b"), "x");
}

TEST(XmlReaderHardeningTest, NulByteIsRefusedWithItsOffset) {
    const std::string nul(1, '\0');
    struct Case {
        std::string doc;
        std::size_t offset;
        const char* place;  // start of the message
    } cases[] = {
        {"<a><b>x</b></a>" + nul + "<b>y</b>", 15, "in Zeile 1 Spalte 16."},
        {"<a>\n<b>x" + nul + "y</b></a>", 8, "in Zeile 2 Spalte 5."},
        {nul + "<a/>", 0, "in Zeile 1 Spalte 1."},
        {"<?xml version='1.0' encoding='UTF-8'?><a><b>\xC3\xBC</b></a>\n" + nul, 55, "in Zeile 2 Spalte 1."},
    };
    for (const Case& c : cases) {
        for (const char* encoding : {"", "ISO-8859-15"}) {
            const XmlResultSet set = test::readOne(c.doc, "/a/b", encoding);
            EXPECT_EQ(set.getErrorCode(), 3) << c.offset;
            EXPECT_EQ(set.getErrorOffset(), c.offset);
            EXPECT_NE(set.getErrorMessage().find(c.place), std::string::npos) << set.getErrorMessage();
            EXPECT_NE(set.getErrorMessage().find("NUL-Byte an Position " + std::to_string(c.offset)), std::string::npos)
                << set.getErrorMessage();
            EXPECT_FALSE(set.hasValue(0));
        }
    }
}

// A small transfer document cut at every byte is refused, or, where only what follows the
// root element is cut, read as a whole: never read as success with part of it lost.
TEST(XmlReaderHardeningTest, DocumentCutAtEveryByteIsNeverReadAsComplete) {
    const std::string whole =
        "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\n"
        "<Tarvel xmlns=\"urn:t\" version=\"11\">\n"
        "<TransferHeader version=\"11\"><DatenArt>Pemox</DatenArt></TransferHeader>\n"
        "<DatenTeil><Nutzdatenblock><NutzdatenHeader version=\"11\">"
        "<Empfaenger id=\"F\">9198</Empfaenger></NutzdatenHeader>"
        "<Nutzdaten><Kz81>M&#252;ller &amp; S\366hne</Kz81><!-- c --><Kz83/></Nutzdaten>"
        "</Nutzdatenblock></DatenTeil>\n</Tarvel>\n";
    XmlQuery block("/Tarvel/DatenTeil/Nutzdatenblock", -1);
    block.addChild(XmlQuery("NutzdatenHeader/Empfaenger/@id", -1));
    block.addChild(XmlQuery("Nutzdaten/Kz81", -1));
    block.addChild(XmlQuery("Nutzdaten/Kz83", -1));
    XmlQuery root;
    root.addChild(block);
    root.addChild(XmlQuery("/Tarvel/@version", -1));
    const std::size_t end = whole.rfind('>') + 1;  // the root's end tag
    for (const char* encoding : {"", "ISO-8859-15"}) {
        const XmlResultSet full = readXml(whole.data(), whole.size(), root, encoding);
        ASSERT_FALSE(full.hasError()) << full.getErrorMessage();
        ASSERT_EQ(full.getResultSets(0).size(), 1u);
        const XmlResultSet fullBlock = full.getResultSets(0)[0];
        for (std::size_t length = 0; length < whole.size(); ++length) {
            const std::string cut = whole.substr(0, length);  // its own buffer, checked by ASan
            const XmlResultSet set = readXml(cut.data(), cut.size(), root, encoding);
            if (length < end) {
                EXPECT_TRUE(set.hasError()) << "cut at " << length << ": " << encoding;
                continue;
            }
            ASSERT_FALSE(set.hasError()) << length << ": " << set.getErrorMessage();
            ASSERT_EQ(set.getResultSets(0).size(), 1u);
            EXPECT_EQ(set.getValues(1), full.getValues(1));
            for (std::size_t column = 0; column < 3; ++column) {
                EXPECT_EQ(set.getResultSets(0)[0].getValues(column), fullBlock.getValues(column));
            }
        }
    }
}

// The version each document declared, read again by the same reader: a document without a
// declaration shows none, whatever the one before it declared.
TEST(XmlReaderHardeningTest, DeclaredVersionOfEveryDocument) {
    HardenedSaxReader reader({});
    const std::pair<std::string, std::u16string> cases[] = {
        {"<?xml version=\"1.1\"?><a/>", u"1.1"},
        {"<a/>", u""},
        {"<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?><a/>", u"1.0"},
        {"<?xml version=\"1.1\" encoding=\"nicht-bekannt\"?><a/>", u""},
    };
    for (const auto& [xml, version] : cases) {
        const auto source = reader.inPlaceSource(xml.data(), xml.size(), "");
        try {
            reader.parse(*source);
        } catch (const xercesc::XMLException&) {
        } catch (const xercesc::SAXParseException&) {
        }
        EXPECT_EQ(reader.getDeclaredVersion(), version) << xml;
    }
}

}  // namespace
}  // namespace quba::util::xml
