/*
 * Keeps one Qt backend alive for the whole test run and gives the tests ways to show a form, read
 * an item view and act on a modal window. A global test environment creates the backend before the
 * first test and deletes it after the last, so Backend() can be used only in between. Show builds
 * a form through that backend, and only then can its widgets be looked up.
 */
#include "QtFixture.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <utility>

#include "forms/Form.h"

namespace qttest {

namespace {

qtui::QtBackend* backend = nullptr;

class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        // Qt reads the platform when its application object is constructed, so this has to come
        // before the backend is made. A platform already set in the environment is kept.
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        // Static because QApplication keeps referring to argc and argv for as long as it lives.
        static int argc = 1;
        static char name[] = "qt_backend_tests";
        static char* argv[] = {name, nullptr};
        backend = new qtui::QtBackend(argc, argv);
    }
    void TearDown() override {
        delete backend;
        backend = nullptr;
    }
};

// Registered during static initialization, before the tests run. GoogleTest owns the environment
// and deletes it.
[[maybe_unused]] ::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace

qtui::QtBackend& Backend() { return *backend; }

QWidget* Show(forms::Form& form) {
    Backend().Build(form);
    QWidget* window = Backend().WidgetOf(form);
    window->show();
    // A failed wait marks the test as failed but does not stop it; the window is returned all the
    // same.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    return window;
}

QVariant Shown(const QAbstractItemView* view, int row, int col, int role) {
    return view->model()->data(view->model()->index(row, col), role);
}

QString ShownText(const QAbstractItemView* view, int row, int col) { return Shown(view, row, col).toString(); }

QPoint CentreOf(const QAbstractItemView* view, int row, int col) {
    return view->visualRect(view->model()->index(row, col)).center();
}

namespace {
std::string Span(int first, int last) { return std::to_string(first) + "-" + std::to_string(last); }
}  // namespace

ModelSteps::ModelSteps(const QAbstractItemModel* model) {
    using M = QAbstractItemModel;
    // Each connection uses listener_ as its context, so they end with this object and told cannot
    // be called on a dead one.
    auto told = [this](std::string step) { steps_.push_back(std::move(step)); };
    QObject::connect(model, &M::modelReset, &listener_, [told] { told("reset"); });
    QObject::connect(model, &M::rowsInserted, &listener_,
                     [told](const QModelIndex&, int first, int last) { told("rows " + Span(first, last) + " in"); });
    QObject::connect(model, &M::rowsRemoved, &listener_,
                     [told](const QModelIndex&, int first, int last) { told("rows " + Span(first, last) + " out"); });
    QObject::connect(model, &M::columnsInserted, &listener_,
                     [told](const QModelIndex&, int first, int last) { told("columns " + Span(first, last) + " in"); });
    QObject::connect(model, &M::columnsRemoved, &listener_, [told](const QModelIndex&, int first, int last) {
        told("columns " + Span(first, last) + " out");
    });
    QObject::connect(model, &M::dataChanged, &listener_, [told](const QModelIndex& from, const QModelIndex& to) {
        told("cells " + std::to_string(from.row()) + "," + std::to_string(from.column()) + "-" +
             std::to_string(to.row()) + "," + std::to_string(to.column()));
    });
    QObject::connect(model, &M::headerDataChanged, &listener_,
                     [told](Qt::Orientation, int first, int last) { told("headings " + Span(first, last)); });
}

std::vector<std::string> ModelSteps::Take() { return std::exchange(steps_, {}); }

void WhenModal(std::function<void(QWidget*)> action) {
    // A modal window already open is not the one awaited. The QPointer turns null if that window
    // is deleted, so a new one at the same address is not mistaken for it.
    QPointer<QWidget> before = QApplication::activeModalWidget();
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, before, action = std::move(action)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == before || !modal->isVisible()) return;
        // Stopped before the action runs, since the action may start an event loop in which the
        // timer would fire again. Deletion is deferred because the running lambda belongs to the
        // timer's connection.
        poll->stop();
        poll->deleteLater();
        action(modal);
    });
    poll->start(5);
}

}  // namespace qttest
