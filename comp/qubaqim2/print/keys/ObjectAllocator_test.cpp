#include "qubaqim2_print/ObjectAllocator.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "test_support/DruckAttrappen.h"

namespace quba::print2 {
namespace {

struct Einfach : BaseObject {};

struct Werfend : BaseObject {
    Werfend() { throw std::runtime_error("kaputt"); }
};

// The engine gets a new object, or null with a level-4 line when making it throws.
TEST(ObjectAllocator, ErzeugtOderAntwortetNull) {
    test::LogAttrappe log;
    ObjectFactory factory;
    registerPrintClass<Einfach>(factory, "Einfach");
    registerPrintClass<Werfend>(factory, "Werfend");
    EXPECT_TRUE(factory.create("Einfach"));
    EXPECT_FALSE(factory.create("Werfend"));
    EXPECT_EQ(log.zeilen(4), std::vector<std::string>{"Druckobjekt nicht erzeugbar: kaputt"});
}

}  // namespace
}  // namespace quba::print2
