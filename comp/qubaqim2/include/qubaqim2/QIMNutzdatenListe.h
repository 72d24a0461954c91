// QIMNutzdatenListe: the payload blocks of one request in reading order. Reading makes it and
// hands it to the host, which owns it from then on; the blocks are shared with whoever holds a
// pointer to them. Not thread-safe.
#pragma once

#include <cstddef>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "qubaapi/INutzdaten.h"
#include "qubaqim2/QIMDaten.h"

namespace quba::qim2 {

class QIMNutzdatenListe : public plugin2::iface::INutzdaten {
public:
    // Writes the list and every block to the host log.
    void dump() const override;
    std::size_t getAnzahlBloecke() const override { return bloecke_.size(); }
    const plugin2::iface::INutzdatenblock& getBlock(std::size_t index) const override { return *at(index); }

    std::size_t size() const { return bloecke_.size(); }
    // Throws std::out_of_range for an index not below the size.
    QIMDaten* at(std::size_t index) { return bloecke_.at(index).get(); }
    const QIMDaten* at(std::size_t index) const { return bloecke_.at(index).get(); }
    void add(boost::shared_ptr<QIMDaten> block) { bloecke_.push_back(std::move(block)); }

private:
    std::vector<boost::shared_ptr<QIMDaten>> bloecke_;
};

}  // namespace quba::qim2
