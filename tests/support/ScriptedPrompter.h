#pragma once

#include "data/Prompter.h"

#include <QStringList>
#include <QTest>
#include <deque>

namespace vantorel::test {

// Answers the engine's questions from a script and records everything it was shown.
class ScriptedPrompter : public Prompter {
public:
    struct Shown {
        QString text;
        QString caption;
        Icon icon;
    };

    // Queued answers, taken in order. A question with nothing queued for it fails the running test (and is
    // answered No, Cancel, no text or refused), so that a new question can never pass unnoticed; a message
    // with only an OK button needs no answer.
    std::deque<Answer> answers;
    std::deque<std::optional<QString>> texts;
    std::deque<Approval> approvals;

    std::vector<Shown> messages;  // showMessage calls
    std::vector<Shown> questions; // ask calls
    QStringList approvalRequests; // "subject|action"
    std::vector<int> beeps;

    void showMessage(const QString& text, const QString& caption, Icon icon) override {
        messages.push_back({text, caption, icon});
    }
    Answer ask(const QString& text, const QString& caption, Buttons buttons, Icon icon) override {
        questions.push_back({text, caption, icon});
        if (!answers.empty()) {
            const Answer a = answers.front();
            answers.pop_front();
            return a;
        }
        if (buttons == Buttons::Ok)
            return Answer::Ok;
        unscripted("question", text);
        return buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
    }
    std::optional<QString> askText(const QString& prompt, const QString& caption, int, bool) override {
        questions.push_back({prompt, caption, Icon::Question});
        if (texts.empty()) {
            unscripted("text prompt", prompt);
            return std::nullopt;
        }
        const bool cancelled = !texts.front().has_value();
        const QString typed = cancelled ? QString() : texts.front().value_or(QString());
        texts.pop_front();
        if (cancelled)
            return std::nullopt;
        return typed;
    }
    Approval requestApproval(const QString& billOrAccount, const QString& action) override {
        approvalRequests << billOrAccount + QLatin1Char('|') + action;
        if (approvals.empty()) {
            unscripted("approval request", billOrAccount + QLatin1Char('|') + action);
            return Approval::Refused;
        }
        const Approval a = approvals.front();
        approvals.pop_front();
        return a;
    }
    void beep(int kind) override { beeps.push_back(kind); }

    QString lastMessage() const { return messages.empty() ? QString() : messages.back().text; }

private:
    static void unscripted(const char* kind, const QString& text) {
        const QByteArray why = QByteArray("Unscripted ") + kind + ": " + text.toUtf8();
        QTest::qFail(why.constData(), __FILE__, __LINE__);
    }
};

} // namespace vantorel::test
