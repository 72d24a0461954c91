/*
 * Checks the two text forms, the minimum of two indices, ordering, equality and assignment of
 * identifiers. Tables of cases drive the text and equality tests. FremdIdentifier, another
 * implementation of the interface, supplies operands that are not a QIMIdentifier and ones with
 * too few indices.
 */
#include "qubaqim2/QIMIdentifier.h"

#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>

#include "test_support/FremdIdentifier.h"

namespace quba::qim2 {
namespace {

QIMIdentifier mitUsb(const std::string& name, std::vector<std::int32_t> indices, std::int32_t usb) {
    QIMIdentifier id(name, std::move(indices));
    id.setUsb(usb);
    return id;
}

TEST(QIMIdentifier, TextFormen) {
    struct Fall {
        QIMIdentifier id;
        std::string text;
        std::string xpath;
    };
    // The rows cover names with no "/", with text before it, and with fewer, as many or more steps
    // than indices. INT32_MIN shows that the printed "@-2" differs from an unset Usb, which prints
    // nothing.
    const Fall faelle[] = {
        {QIMIdentifier("X"), "X/1.1", ""},
        {QIMIdentifier("/A/B/Kz81", {1, 3}), "Kz81/1.3", "/A[1]/B[*]/Kz81[3]"},
        {mitUsb("/A/B/Kz81", {1, 3}, 2), "Kz81/1.3@2", "/A[1]/B[*]/Kz81[3]"},
        {mitUsb("/A/B/Kz81", {1, 3}, INT32_MIN), "Kz81/1.3@-2", "/A[1]/B[*]/Kz81[3]"},
        {QIMIdentifier("/A/B", {1, 2}), "B/1.2", "/A[1]/B[2]"},
        {QIMIdentifier("/A/B/C", {1, 2}), "C/1.2", "/A[1]/B[*]/C[2]"},
        {QIMIdentifier("/A/B/C", {4, 5, 6}), "C/4.6", "/A[4]/B[5]/C[6]"},
        {QIMIdentifier("vor/A", {7, 8}), "A/7.8", "/A[8]"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(f.id.toText(), f.text) << f.id.getName();
        EXPECT_EQ(f.id.toXPath(), f.xpath) << f.id.getName();
    }
}

TEST(QIMIdentifier, IndizesUndUsb) {
    const QIMIdentifier nurName("X");
    EXPECT_EQ(nurName.getIndices(), (std::vector<std::int32_t>{1, 1}));
    EXPECT_EQ(nurName.getUsb(), -2);
    EXPECT_EQ(nurName.getSachbereich(), "DEFAULT");
    // Two is a minimum, not a fixed number, so three indices are accepted.
    EXPECT_NO_THROW(QIMIdentifier("X", {1, 1, 1}));
    try {
        QIMIdentifier("X", {1});
        FAIL() << "kein Fehler";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Es sind immer mindestens zwei Indizes anzugeben");
    }
    // The cloned temporary is gone after this line, so the copy must stand on its own and still
    // carry name, indices and Usb.
    const std::unique_ptr<tarvelrules_33_0::IIdentifier> kopie = mitUsb("/A/B", {2, 3}, 4).clone();
    EXPECT_EQ(QIMIdentifier(*kopie).toText(), "B/2.3@4");
}

TEST(QIMIdentifier, Ordnung) {
    const QIMIdentifierOrdnung kleiner;
    // Compared as text, "10" would sort before "9"; the indices have to compare as numbers.
    EXPECT_TRUE(kleiner(QIMIdentifier("/A", {1, 9}), QIMIdentifier("/A", {1, 10})));
    EXPECT_FALSE(kleiner(QIMIdentifier("/A", {1, 10}), QIMIdentifier("/A", {1, 9})));
    // The left side has no Usb, held as -2, and so comes before Usb 0.
    EXPECT_TRUE(kleiner(QIMIdentifier("/A", {1, 1}), mitUsb("/A", {1, 1}, 0)));
    // With an equal beginning the shorter index list comes first.
    EXPECT_TRUE(kleiner(QIMIdentifier("/A", {1, 1}), QIMIdentifier("/A", {1, 1, 1})));
    // The name decides first, although Usb and indices are larger on the left.
    EXPECT_TRUE(kleiner(mitUsb("/A", {2, 2}, 5), QIMIdentifier("/B", {1, 1})));
    // Names compare as bytes: the upper half of ISO-8859-15 sorts after ASCII.
    EXPECT_TRUE(kleiner(QIMIdentifier("/Z", {1, 1}), QIMIdentifier("/\374", {1, 1})));
}

TEST(QIMIdentifier, OhneNamenUndAusZeiger) {
    // The pointer type selects the constructor that takes a pointer, which accepts null.
    const tarvelrules_33_0::IIdentifier* kein = nullptr;
    const test::FremdIdentifier fremd("/A/B", {3, 4}, 7);
    for (const QIMIdentifier& id : {QIMIdentifier(), QIMIdentifier(kein)}) {
        EXPECT_EQ(id.getName(), "");
        EXPECT_EQ(id.getIndices(), (std::vector<std::int32_t>{1, 1}));
        EXPECT_EQ(id.getUsb(), -2);
        EXPECT_EQ(id.toText(), "/1.1");
    }
    EXPECT_EQ(QIMIdentifier(&fremd).toText(), "B/3.4@7");
    EXPECT_EQ(QIMIdentifier("/A", {1, 2}, 5).getUsb(), 5);
    const test::FremdIdentifier einIndex("/A", {1});
    // Braces are needed: with parentheses the statement would declare a reference named einIndex
    // instead of building an identifier.
    EXPECT_THROW(QIMIdentifier{&einIndex}, std::invalid_argument);
    EXPECT_THROW(QIMIdentifier("/A", {1}, 5), std::invalid_argument);
}

TEST(QIMIdentifier, Gleichheit) {
    struct Fall {
        test::FremdIdentifier anderer;
        bool gleich;
    };
    const QIMIdentifier id("/A/B", {1, 2});
    // Apart from the first row, each differs from id in one part: Usb, number or order of the
    // indices, or the case of a letter in the name.
    const Fall faelle[] = {
        {{"/A/B", {1, 2}}, true},     {{"/A/B", {1, 2}, INT32_MIN}, false},
        {{"/A/B", {1, 2}, 0}, false}, {{"/A/B", {1, 2, 0}}, false},
        {{"/A/B", {2, 1}}, false},    {{"/A/b", {1, 2}}, false},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(id == f.anderer, f.gleich) << f.anderer.getName() << " " << f.anderer.getUsb();
    }
    // Setting -2 explicitly equals leaving Usb unset. INT32_MIN stays a different value, even
    // though it is printed as "-2".
    EXPECT_FALSE(mitUsb("/A/B", {1, 2}, -2) == mitUsb("/A/B", {1, 2}, INT32_MIN));
    EXPECT_EQ(mitUsb("/A/B", {1, 2}, INT32_MIN).toText(), "B/1.2@-2");
}

TEST(QIMIdentifier, ZuweisungPrueftVorher) {
    QIMIdentifier ziel = mitUsb("/Z", {4, 5, 6}, 3);
    // Name, indices and Usb are all replaced, and the index list may become shorter, here from
    // three to two.
    ziel = test::FremdIdentifier("/A/B", {7, 8}, 9);
    EXPECT_TRUE(ziel == test::FremdIdentifier("/A/B", {7, 8}, 9));
    try {
        ziel = test::FremdIdentifier("/X", {1}, 0);
        FAIL() << "kein Fehler";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Es sind immer mindestens zwei Indizes anzugeben");
    }
    // The failed assignment must not have changed any part, not even the name, which is read
    // before the indices are checked.
    EXPECT_TRUE(ziel == test::FremdIdentifier("/A/B", {7, 8}, 9));
}

}  // namespace
}  // namespace quba::qim2
