#pragma once
// Answers every modal window as a user would: OK in message boxes, the close
// box on other windows once WindowReady says they are up; keeps the texts of
// the boxes.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

class ModalAnswerer {
public:
    std::function<bool(QWidget*)> WindowReady = [](QWidget*) { return true; };
    ModalAnswerer() {
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible()) return;
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                Texts.push_back(box->text().toStdString());
                Formats.push_back(box->textFormat());
                // OK, or where there is none (a question on leaving the desk) the default.
                QAbstractButton* answer = box->button(QMessageBox::Ok);
                (answer ? answer : box->defaultButton())->click();
            } else if (WindowReady(modal)) {
                modal->close();
            }
        });
        poll_.start(5);
    }
    void Stop() { poll_.stop(); }
    std::vector<std::string> Texts;
    std::vector<Qt::TextFormat> Formats;

private:
    QTimer poll_;
};
