/*
 * Function-local statics hold one dialog answer text and one digit limit, shared by the whole
 * program and created on first use.
 */
#include "ui/DialogState.h"

namespace vantorel {

QString& DialogAnswer() {
    static QString answer;
    return answer;
}

int& DigitLimit() {
    static int limit = 0;
    return limit;
}

} // namespace vantorel
