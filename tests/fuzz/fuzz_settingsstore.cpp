// The settings store file reader: any file reads without a crash, and a write keeps every key
// and value the file held (the store rewrites the whole file on each write).
#include "util/settingsstore.h"

#include "fuzzsupport.h"

#include <QMap>

using namespace datelark;
using namespace datelark::fuzz;

namespace {

using Contents = QMap<QStringList, QMap<QString, QString>>;

// Every key below the root with its values (names in lower case: they match without case).
Contents contents(const SettingsStore& store)
{
    Contents out;
    QList<QStringList> pending;
    for (const QString& top : store.subKeys({}))
        pending.append({top});
    while (!pending.isEmpty()) {
        const QStringList key = pending.takeFirst();
        if (!store.keyExists(key))
            fail("a listed key does not exist", key.join(u'\\'));
        QMap<QString, QString>& values = out[key];
        for (const QString& name : store.valueNames(key)) {
            if (!store.hasValue(key, name))
                fail("a listed value does not exist", name);
            values.insert(name.toLower(), store.readString(key, name));
        }
        for (const QString& child : store.subKeys(key))
            pending.append(key + QStringList{child});
    }
    return out;
}

QString describe(const Contents& c)
{
    QString out;
    for (auto it = c.cbegin(); it != c.cend(); ++it) {
        out += u'[' + it.key().join(QStringLiteral("] [")) + QStringLiteral("]\n");
        for (auto v = it->cbegin(); v != it->cend(); ++v)
            out += QStringLiteral("  %1 = %2\n").arg(v.key(), v.value());
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = writeInput(QStringLiteral("Datelark.ini"), input(data, size));
    Contents before;
    {
        SettingsStore store(path);
        before = contents(store);
        const QStringList key{QStringLiteral("Software"), QStringLiteral("Fuzz")};
        if (!store.writeString(key, QStringLiteral("Written"), QStringLiteral("a=b;[c]\\%")))
            fail("the store cannot write to its file");
        before[QStringList{key.first()}]; // the parent key exists now, perhaps without values
        before[key].insert(QStringLiteral("written"), QStringLiteral("a=b;[c]\\%"));
    }
    SettingsStore reread(path);
    const Contents after = contents(reread);
    if (after != before)
        fail("a write changed what the store held",
             QStringLiteral("before:\n%1\nafter:\n%2").arg(describe(before), describe(after)));
    return 0;
}
