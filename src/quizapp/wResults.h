#pragma once
// The results window shown at the end of a quiz in which every answer was right at the first try.

#include "common/oneinstance.h"
#include "resultswindow.h"

namespace quillory {

class wResults : public ResultsWindow, public zav::OneInstance<wResults> {
    Q_OBJECT
public:
    wResults();

protected:
    void markWindowClosed() override { markClosed(); }
    bool isWindowClosed() const override { return isClosed(); }
};

} // namespace quillory
