// IControlData: the host's control data of one request (data kind, recipient, switches of the
// result lists and of printing, PDF file name pattern). Belongs to the request.
#pragma once

#include <string>

namespace quba::plugin2::iface {

class IControlData {
public:
    virtual ~IControlData() = default;

    virtual std::string getDatenart() const = 0;
    virtual std::string getUebermittlungszeitpunkt() const = 0;
    virtual std::string getHersteller() const = 0;
    virtual std::string getTestmerker() const = 0;
    virtual std::string getHashcode() const = 0;
    virtual std::string getVersandart() const = 0;
    virtual bool isSigniert() const = 0;
    virtual void setEmpfaengerTyp(const std::string& typ) = 0;
    virtual void setEmpfaenger(const std::string& empfaenger) = 0;
    virtual bool isErrorListRequested() const = 0;
    virtual bool isPrintRequested() const = 0;
    virtual bool isErfolgTextFlagA() const = 0;
    virtual bool isErfolgTextFlagB() const = 0;
    virtual bool isHintListRequested() const = 0;
    virtual bool isVorschau() const = 0;
    virtual bool isPartialCheckRequested() const = 0;
    virtual std::string getPdfFileName() const = 0;
    virtual std::string getFusstext() const = 0;
    virtual bool isTestIdNummerSuppressed() const = 0;
};

}  // namespace quba::plugin2::iface
