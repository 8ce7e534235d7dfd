// Stand-in until the workspace lands: an empty window with the toolbar seam.
#include "workspace/mainwindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(tr("Vellora"));
    resize(1080, 720);
    formList = new QListWidget(this);
    titleEdit = new QLineEdit(this);
    setCentralWidget(formList);
}

MainWindow::~MainWindow() = default;

void MainWindow::refresh(const QString&) {}
void MainWindow::renderStatus() {}
void MainWindow::showEditor(bool) {}
void MainWindow::openForm(const QString&) {}
void MainWindow::save(int) {}
void MainWindow::doPublishToggle() {}
void MainWindow::doNew() {}
void MainWindow::doDelete() {}
void MainWindow::doDuplicate() {}
void MainWindow::addFieldRow(const QJsonObject&) {}
void MainWindow::clearFields() {}
void MainWindow::rebuildFields(const QJsonArray&) {}
QJsonArray MainWindow::collectFields() { return {}; }
bool MainWindow::beginServiceCall() { return true; }
void MainWindow::endServiceCall() {}
bool MainWindow::signInAgain() { return false; }
bool MainWindow::readyToSignOut() { return true; }
