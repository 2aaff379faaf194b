#pragma once
// FormWindows: a real window for every form a component shows modelessly while this object
// lives (a viewer a host opens, say). A form that already has a window (a modal one the user
// driver shows, one a program wraps itself) gets no second one; a window goes once its form is
// unloaded, after the event that unloaded it has been handled.

#include "qt/FormWindow.h"

#include "controls/Connections.h"

#include <QObject>

#include <memory>
#include <vector>

namespace qtfront {

class FormWindows final : public QObject {
public:
    FormWindows();  // made after the QApplication
    ~FormWindows() override;

    FormWindow* WindowOf(const controls::Form& form) const;  // nullptr when it has none from here

private:
    void Open(const com::Ptr<controls::Form>& form);
    void CloseUnloaded();

    struct Shown {
        std::unique_ptr<FormWindow> window;
        std::unique_ptr<controls::Connections> watch;  // the form's changes, while it has the window
    };

    std::vector<Shown> m_windows;
    controls::Connections m_connections;
};

}  // namespace qtfront
