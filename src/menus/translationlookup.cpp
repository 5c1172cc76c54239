#include "menus/localizedmenu.h"

#include "platform/localizedstring.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPointer>
#include <QString>
#include <QTranslator>

#include <map>
#include <memory>

namespace {

// Where the build embeds the compiled translation sets, and their base name.
const QString kTranslationFolder = QStringLiteral(":/i18n");
const QString kTranslationBaseName = QStringLiteral("velmora");

// Keys read "Module.kName": the module is the translation context, the
// whole key the source text.
QByteArray contextOf(const std::string& key)
{
    const auto point = key.find('.');
    return QByteArray::fromStdString(point == std::string::npos ? key : key.substr(0, point));
}

// Answers the set for an explicitly named language, loaded once, or null.
const QTranslator* translatorFor(const std::string& language)
{
    static std::map<std::string, std::unique_ptr<QTranslator>> sets;
    auto found = sets.find(language);
    if (found == sets.end()) {
        auto translator = std::make_unique<QTranslator>();
        const QLocale locale(QString::fromStdString(language));
        if (!translator->load(locale, kTranslationBaseName, QStringLiteral("_"),
                              kTranslationFolder))
            translator.reset();
        found = sets.emplace(language, std::move(translator)).first;
    }
    return found->second.get();
}

std::string translate(const std::string& key, const std::string& defaultText,
                      const std::string& language)
{
    const QByteArray context = contextOf(key);
    QString text;
    if (language.empty()) {
        text = QCoreApplication::translate(context.constData(), key.c_str());
    } else if (const QTranslator* translator = translatorFor(language)) {
        text = translator->translate(context.constData(), key.c_str());
    }
    // Qt answers the source text itself (or nothing) when there is no
    // translation; the key is never meant to be shown.
    if (text.isEmpty() || text == QString::fromStdString(key))
        return defaultText;
    return text.toStdString();
}

}  // namespace

namespace LocalizedMenu {

void InstallLookup()
{
    static QPointer<QTranslator> installed;
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
    }
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QLocale::system(), kTranslationBaseName, QStringLiteral("_"),
                         kTranslationFolder)) {
        QCoreApplication::installTranslator(translator);
        installed = translator;
    } else {
        delete translator;
    }
    Platform::InstallLocalizedString(&translate);
}

}  // namespace LocalizedMenu
