#pragma once
// The results window shown at the end of a quiz in which at least one word was missed; it lists the words to study.

#include "common/oneinstance.h"
#include "resultswindow.h"

namespace quillory {

class wResults2 : public ResultsWindow, public zav::OneInstance<wResults2> {
    Q_OBJECT
public:
    wResults2();

protected:
    void markWindowClosed() override { markClosed(); }
    bool isWindowClosed() const override { return isClosed(); }
};

} // namespace quillory
