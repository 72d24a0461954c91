// INutzdatenblock: one payload block of a request as the host sees it. The block belongs to
// the payload list it comes from. The header texts and the value count after the ticket let a
// host list what was read.
#pragma once

#include <cstddef>
#include <string>

namespace quba::plugin2::iface {

class INutzdatenblock {
public:
    virtual ~INutzdatenblock() = default;

    virtual const std::string& getNutzdatenTicket() const = 0;
    virtual const std::string& getHeaderVersion() const = 0;
    virtual const std::string& getEmpfaenger() const = 0;
    virtual const std::string& getEmpfaengerId() const = 0;
    virtual const std::string& getProduktName() const = 0;
    virtual const std::string& getProduktVersion() const = 0;
    virtual const std::string& getDatenLieferant() const = 0;
    virtual std::size_t getAnzahlWerte() const = 0;
};

}  // namespace quba::plugin2::iface
