#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QSettings;

namespace datelark {

// The folder of the user's own settings, key file and known hosts:
// GenericConfigLocation + "/Quillmoor Software/" (XDG_CONFIG_HOME moves it, as tests do).
QString userConfigFolder();

// The current user's settings store, laid out like the registry: key paths of "\"-separated
// names holding string values. Value names match without regard to letter case; key names
// keep theirs, so "Site" and "site" are two keys. One key name may hold any character, "\"
// and "/" included: a key path is given as a list of names.
class RegistryStore {
public:
    // An INI file; defaultPath() is the user's own store.
    explicit RegistryStore(const QString& iniPath = defaultPath());
    ~RegistryStore();
    RegistryStore(const RegistryStore&) = delete;
    RegistryStore& operator=(const RegistryStore&) = delete;

    static QString defaultPath();
    // "Software\Quillmoor Software\Internet" -> {"Software", "Quillmoor Software", "Internet"}
    static QStringList path(const QString& backslashPath);

    QString fileName() const;
    bool keyExists(const QStringList& key) const;
    QStringList subKeys(const QStringList& key) const; // sorted, stable
    QStringList valueNames(const QStringList& key) const;
    bool hasValue(const QStringList& key, const QString& name) const;
    QString readString(const QStringList& key, const QString& name, const QString& fallback = QString()) const;

    // Writes go to disk at once; false when the store cannot be written. A failed write is
    // dropped: the store then reads what the file holds, not what could not be saved.
    bool writeString(const QStringList& key, const QString& name, const QString& value);
    bool writeStrings(const QStringList& key, const QList<QPair<QString, QString>>& values);
    bool createKey(const QStringList& key);
    bool deleteKey(const QStringList& key); // the key and what lies below it, nothing else
    bool deleteValue(const QStringList& key, const QString& name);

private:
    QString group(const QStringList& key) const;
    QString actualValueName(const QStringList& key, const QString& name) const;
    bool flush();
    void reopen();

    QString m_path;

    std::unique_ptr<QSettings> m_settings;
};

} // namespace datelark
