#pragma once

#include "core/platform/Plattform.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace rinolux::test {

// A fresh temporary directory with helpers to lay out small file trees.
class TestVerzeichnis
{
public:
    TestVerzeichnis();
    // Path with a trailing "/".
    QString pfad() const;
    // Full path of a relative name.
    QString pfad(const QString &relativ) const;
    // Creates files (names ending in "/" become directories), parents included.
    void dateienAnlegen(const QStringList &relativ) const;
    void dateiSchreiben(const QString &relativ, const QByteArray &inhalt) const;
    QByteArray dateiLesen(const QString &relativ) const;
    bool gueltig() const { return m_dir.isValid(); }

private:
    QTemporaryDir m_dir;
};

// Points XDG_CONFIG_HOME and XDG_DATA_HOME at fresh directories and recomputes ProgPfad.
// Every test program calls it once in main; tests may call it again for a clean slate.
void XdgUmleiten();

// While it lives, every directory folds letter case (or none does), whatever its file system.
class GrossKleinFest final
{
public:
    explicit GrossKleinFest(bool falten)
    {
        plattform::testGrossKleinSetzen(falten ? plattform::GrossKleinNaht::ImmerFalten
                                               : plattform::GrossKleinNaht::NieFalten);
    }
    ~GrossKleinFest() { plattform::testGrossKleinSetzen(plattform::GrossKleinNaht::Echt); }
    GrossKleinFest(const GrossKleinFest &) = delete;
    GrossKleinFest &operator=(const GrossKleinFest &) = delete;
};

// A small FAT file system from an image file, mounted through a loop device in a temporary
// directory while the object lives. Where the machine does not allow it (not root, no
// mkfs.vfat, no loop device) grund() says why, for a skipped test.
class VfatAbbild final
{
public:
    VfatAbbild();
    ~VfatAbbild();
    VfatAbbild(const VfatAbbild &) = delete;
    VfatAbbild &operator=(const VfatAbbild &) = delete;
    bool bereit() const { return m_grund.isEmpty(); }
    const QString &grund() const { return m_grund; }
    // The mounted root, with a trailing "/".
    QString pfad() const { return m_ort.pfad() + QStringLiteral("fat/"); }

private:
    TestVerzeichnis m_ort;
    QString m_grund;
    bool m_eingehaengt = false;
};

} // namespace rinolux::test
