/*
 * Joins two conditions, the busy flag and the screen's pointer, into one override cursor; a change
 * to either leads to Update, which works out the result afresh.
 */
#include "qt/WaitCursor.h"

#include "controls/Screen.h"

#include <QCursor>
#include <QGuiApplication>

namespace qtfront {

WaitCursor::WaitCursor() {
    m_connections.Add(controls::Screen::Instance().MousePointerChanged, [this](int16_t) { Update(); });
    Update();
}

WaitCursor::~WaitCursor() {
    m_connections.DisconnectAll();
    if (m_showing) QGuiApplication::restoreOverrideCursor();
}

void WaitCursor::SetBusy(bool busy) {
    m_busy = busy;
    Update();
}

void WaitCursor::Update() {
    const bool wanted = m_busy || controls::Screen::Instance().MousePointer() == controls::pointer::Hourglass;
    // Qt stacks override cursors, so each set needs exactly one restore.
    if (wanted == m_showing) return;
    m_showing = wanted;
    if (wanted) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else QGuiApplication::restoreOverrideCursor();
}

}  // namespace qtfront
