#pragma once

// The data compiled into the client with Qt's resource system: the chat view's page, style
// templates and script at ":/<name>", and the operator's public certificates under ":/certs/"
// when the build was given them (see README.md).
//
// Any thread may call these functions.

class QString;
class QStringList;

namespace Poker::cc {

// Registers the compiled-in bundles. They also register themselves during static
// initialisation; calling this keeps their code in a program that links the static library
// and is harmless when repeated.
void registerCompiledResources();

// Fills a style template: "%N" (one digit, 1 to 9) becomes values[N - 1], "%%" a single "%",
// in one pass, so a value that itself holds "%2" stays as it is. A "%N" without a value and
// any other "%" stay unchanged.
QString fillResourceTemplate(const QString& templateText, const QStringList& values);

} // namespace Poker::cc
