/*
 * Registers a googletest environment during static initialisation, so that one QApplication spans
 * the whole run. The platform choice and the web engine setup come before the application is made.
 * The helpers send input through QTest or run the event loop, and WhenModal polls by timer until a
 * modal window is active.
 */
#include "QtTestApp.h"

#include "qt/WebEngineSetup.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace qt_test {

namespace {

class QtEnvironment final : public ::testing::Environment {
public:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        qtfront::PrepareWebEngine();
        m_app = std::make_unique<QApplication>(m_argc, m_argv);
    }
    void TearDown() override { m_app.reset(); }

private:
    // QApplication keeps referring to argc and argv, so they are members declared before m_app and
    // outlive it.
    int m_argc = 1;
    char m_name[10] = "qt_tests";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QApplication> m_app;
};

[[maybe_unused]] ::testing::Environment* const g_environment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace

void ShowAndWait(QWidget& window) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
}

void DoubleClick(QWidget* widget, QPoint pos) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, pos);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, pos);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, pos);
}

void WhenModal(std::function<void(QWidget*)> act) {
    QTimer::singleShot(10, [act] {
        if (QWidget* modal = QApplication::activeModalWidget()) act(modal);
        else WhenModal(act);
    });
}

void Settle() {
    for (int round = 0; round < 3; ++round) QCoreApplication::processEvents();
}

}  // namespace qt_test
