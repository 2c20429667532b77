#include "support/TestUmgebung.h"

#include "core/shell/Prozess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <memory>
#include <vector>

#include <unistd.h>

namespace rinolux::test {

TestVerzeichnis::TestVerzeichnis() { m_dir.setAutoRemove(true); }

QString TestVerzeichnis::pfad() const { return m_dir.path() + u'/'; }

QString TestVerzeichnis::pfad(const QString &relativ) const { return pfad() + relativ; }

void TestVerzeichnis::dateienAnlegen(const QStringList &relativ) const
{
    for (const QString &r : relativ) {
        if (r.endsWith(u'/')) {
            QDir().mkpath(pfad(r));
            continue;
        }
        dateiSchreiben(r, QByteArray());
    }
}

void TestVerzeichnis::dateiSchreiben(const QString &relativ, const QByteArray &inhalt) const
{
    const QString voll = pfad(relativ);
    QDir().mkpath(QFileInfo(voll).absolutePath());
    QFile f(voll);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(inhalt);
}

QByteArray TestVerzeichnis::dateiLesen(const QString &relativ) const
{
    QFile f(pfad(relativ));
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

void XdgUmleiten()
{
    // Kept alive for the whole test program; removed at exit.
    static std::vector<std::unique_ptr<QTemporaryDir>> verzeichnisse;
    QTemporaryDir *conf = verzeichnisse.emplace_back(std::make_unique<QTemporaryDir>()).get();
    QTemporaryDir *data = verzeichnisse.emplace_back(std::make_unique<QTemporaryDir>()).get();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(conf->path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(data->path()));
    ProzessWerteSetzen(QStringLiteral("rinolux"));
}

namespace {

// Runs a program to its end; empty when it worked, else what it said.
QString laufen(const QString &programm, const QStringList &argumente)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(programm, argumente);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return programm + QStringLiteral(": ") + QString::fromLocal8Bit(p.readAll()).trimmed() + p.errorString();
    return QString();
}

} // namespace

VfatAbbild::VfatAbbild()
{
    if (::geteuid() != 0) {
        m_grund = QStringLiteral("nicht root: kein Einhängen möglich");
        return;
    }
    const QStringList orte = {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")};
    QString mkfs = QStandardPaths::findExecutable(QStringLiteral("mkfs.vfat"));
    if (mkfs.isEmpty())
        mkfs = QStandardPaths::findExecutable(QStringLiteral("mkfs.vfat"), orte);
    if (mkfs.isEmpty()) {
        m_grund = QStringLiteral("mkfs.vfat fehlt (Paket dosfstools)");
        return;
    }
    if (!QFileInfo::exists(QStringLiteral("/dev/loop-control"))) {
        m_grund = QStringLiteral("kein Loop-Gerät");
        return;
    }
    const QString abbild = m_ort.pfad(QStringLiteral("fat.img"));
    m_ort.dateienAnlegen({QStringLiteral("fat/")});
    if (QString f = laufen(mkfs, {QStringLiteral("-C"), abbild, QStringLiteral("4096")}); !f.isEmpty()) {
        m_grund = f;
        return;
    }
    if (QString f = laufen(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("loop"), abbild,
                                                      m_ort.pfad(QStringLiteral("fat"))});
        !f.isEmpty()) {
        m_grund = QStringLiteral("Einhängen nicht möglich: ") + f;
        return;
    }
    m_eingehaengt = true;
}

VfatAbbild::~VfatAbbild()
{
    if (m_eingehaengt)
        static_cast<void>(laufen(QStringLiteral("umount"), {m_ort.pfad(QStringLiteral("fat"))}));
}

} // namespace rinolux::test
