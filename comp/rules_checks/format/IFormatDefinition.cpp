/*
 * Supplies inheritable defaults: conversion returns the text unchanged, and the empty value is one
 * shared object.
 */
#include "rules_checks/IFormatDefinition.h"

namespace tarvelrules_33_0 {

IFormatDefinition::~IFormatDefinition() = default;

std::string IFormatDefinition::konvertiere(const std::string& text, const KonvertierungsInformation&, bool,
                                           IDefdatenSteuernummer*) const {
    return text;
}

const boost::any& IFormatDefinition::leererWert() {
    // Static, because callers receive a reference that must outlive the call.
    static const boost::any leer;
    return leer;
}

}  // namespace tarvelrules_33_0
