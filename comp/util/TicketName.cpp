/*
 * Checks a ticket name for "." and "..", slashes, backslashes and control characters, giving a
 * German reason or an empty string if none is found, and makes a copy with control characters
 * shown as "?".
 */
#include "util/TicketName.h"

namespace quba::util {

namespace {

bool istSteuerzeichen(char c) {
    // Where char is signed, bytes from 0x80 up are negative and would pass as below 0x20 without
    // this cast.
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
}

}  // namespace

std::string ticketFehler(const std::string& ticket) {
    if (ticket == "." || ticket == "..") return "es ist \".\" oder \"..\"";
    for (const char c : ticket) {
        if (c == '/' || c == '\\') return std::string("es enthaelt \"") + c + "\"";
        if (istSteuerzeichen(c)) return "es enthaelt ein Steuerzeichen";
    }
    return "";
}

std::string ticketLesbar(std::string ticket) {
    for (char& c : ticket) {
        if (istSteuerzeichen(c)) c = '?';
    }
    return ticket;
}

}  // namespace quba::util
