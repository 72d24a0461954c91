// IProgressReporter: the host's progress display, created by host factory 4 for a plug-in
// context; the caller deletes it after use. Kinds: 10 reading, 30 processing.
#pragma once

namespace quba::plugin2::iface {

class IProgressReporter {
public:
    virtual ~IProgressReporter() = default;

    virtual void report(int kind, int current, int total) = 0;
};

}  // namespace quba::plugin2::iface
