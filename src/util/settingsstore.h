#pragma once

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

namespace datelark {

// The folder of the user's own settings, key file and known hosts:
// GenericConfigLocation + "/Quillmoor Software/" (XDG_CONFIG_HOME moves it, as tests do).
QString userConfigFolder();

// The current user's settings store, laid out like the registry: keys named by lists of
// names, holding string values. Value names match without regard to letter case; key names
// keep theirs, so "Site" and "site" are two keys. One key name may hold any character, "\"
// and "/" included: a key path is given as a list of names, never split.
//
// Kept in an INI-like UTF-8 file, one section per key ("[Software\Quillmoor Software\...]",
// names percent-encoded where needed). Every read sees what the file holds now (another
// store object or another copy of the program may have written it); every write reads the
// file afresh under a lock, changes it and replaces it atomically.
class SettingsStore {
public:
    // An INI file; defaultPath() is the user's own store.
    explicit SettingsStore(const QString& iniPath = defaultPath());
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    static QString defaultPath(); // userConfigFolder() + "Datelark.ini"
    // "Software\Quillmoor Software\Internet" -> {"Software", "Quillmoor Software", "Internet"}
    static QStringList path(const QString& backslashPath);

    QString fileName() const { return m_path; }
    bool keyExists(const QStringList& key) const;
    QStringList subKeys(const QStringList& key) const; // sorted, stable
    QStringList valueNames(const QStringList& key) const;
    bool hasValue(const QStringList& key, const QString& name) const;
    QString readString(const QStringList& key, const QString& name, const QString& fallback = QString()) const;

    // Writes go to disk at once; false when the store cannot be written, and then nothing of
    // the write is kept.
    bool writeString(const QStringList& key, const QString& name, const QString& value);
    bool writeStrings(const QStringList& key, const QList<QPair<QString, QString>>& values);
    bool createKey(const QStringList& key); // with its parents
    bool deleteKey(const QStringList& key); // the key and what lies below it, nothing else
    bool deleteValue(const QStringList& key, const QString& name);
    // Why the last write failed, for the message that reports it.
    QString errorString() const { return m_error; }

private:
    struct Node {
        QMap<QString, Node> children;
        QList<QPair<QString, QString>> values;
    };
    struct Stamp {
        qint64 inode = -1;
        qint64 size = -1;
        qint64 mtimeNs = -1;
        bool operator==(const Stamp&) const = default;
    };

    void refresh() const;
    const Node* find(const QStringList& key) const;
    template <class Change> bool modify(Change change);
    Stamp stampOf() const;
    static void parse(const QByteArray& text, Node& root);
    static void serialize(const Node& node, QStringList& names, QByteArray& out);

    QString m_path;
    QString m_error;
    mutable Node m_root;
    mutable Stamp m_stamp;
};

} // namespace datelark
