// Drives: mount points, free space, labels.

#include "core/platform/PlattformIntern_linux.h"

#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace rinolux::plattform {

using namespace intern;

ErgebnisWert<Platz> platz(const QString &pfad)
{
    struct statvfs sv;
    if (::statvfs(nativ(pfad).constData(), &sv) != 0)
        return ErgebnisAusErrno(errno, pfad);
    Platz p;
    p.frei = static_cast<qint64>(sv.f_bavail) * static_cast<qint64>(sv.f_frsize);
    p.gesamt = static_cast<qint64>(sv.f_blocks) * static_cast<qint64>(sv.f_frsize);
    return p;
}

namespace {

bool istNetzTyp(const QByteArray &typ)
{
    static const QSet<QByteArray> netz = {"nfs", "nfs4", "cifs", "smb3", "smbfs", "ncpfs", "afs", "ceph", "glusterfs",
                                          "lustre", "davfs", "9p", "fuse.sshfs", "sshfs", "fuse.davfs2", "fuse.rclone",
                                          "fuse.s3fs", "fuse.glusterfs", "fuse.cephfs"};
    return netz.contains(typ);
}

bool istPseudoTyp(const QByteArray &typ)
{
    static const QSet<QByteArray> pseudo = {
        "proc",      "sysfs",   "devtmpfs", "devpts",    "tmpfs",    "cgroup",   "cgroup2",     "securityfs",
        "pstore",    "bpf",     "debugfs",  "tracefs",   "configfs", "fusectl",  "mqueue",      "hugetlbfs",
        "autofs",    "binfmt_misc", "nsfs", "ramfs",     "efivarfs", "rpc_pipefs", "selinuxfs", "squashfs",
        "overlay",   "fuse.portal", "fuse.gvfsd-fuse"};
    return pseudo.contains(typ);
}

QString mitEnde(const QString &p) { return p.endsWith(u'/') ? p : p + u'/'; }

// /proc/self/mounts escapes blanks and the like as \ooo.
QString einhaengeFeld(const QByteArray &feld)
{
    QByteArray r;
    for (qsizetype i = 0; i < feld.size(); ++i) {
        if (feld[i] == '\\' && i + 3 < feld.size()) {
            bool ok = false;
            const int wert = feld.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                r += char(wert);
                i += 3;
                continue;
            }
        }
        r += feld[i];
    }
    return ausNativ(r);
}

} // namespace

QStringList laufwerke()
{
    QStringList liste{QStringLiteral("/")};
    const QList<QStorageInfo> volumes = QStorageInfo::mountedVolumes();
    for (const QStorageInfo &v : volumes) {
        if (!v.isValid() || !v.isReady())
            continue;
        const QByteArray typ = v.fileSystemType();
        if (istPseudoTyp(typ) || istNetzTyp(typ) || !v.device().startsWith('/'))
            continue;
        // Containers bind-mount single files (/etc/hosts): only directories are drives.
        if (!QFileInfo(v.rootPath()).isDir())
            continue;
        const QString punkt = mitEnde(v.rootPath());
        if (!liste.contains(punkt))
            liste.append(punkt);
    }
    return liste;
}

QStringList netzLaufwerke()
{
    QStringList liste;
    QFile f(QStringLiteral("/proc/self/mounts"));
    if (!f.open(QIODevice::ReadOnly))
        return liste;
    const QList<QByteArray> zeilen = f.readAll().split('\n');
    for (const QByteArray &zeile : zeilen) {
        const QList<QByteArray> felder = zeile.split(' ');
        if (felder.size() < 3 || !istNetzTyp(felder[2]))
            continue;
        const QString punkt = mitEnde(einhaengeFeld(felder[1]));
        if (!liste.contains(punkt))
            liste.append(punkt);
    }
    return liste;
}

QString einhaengepunkt(const QString &pfad)
{
    const QStorageInfo info(pfadOhneEnde(pfad));
    return info.isValid() ? mitEnde(info.rootPath()) : QString();
}

QString laufwerkBezeichnung(const QString &pfad)
{
    const QStorageInfo info(pfadOhneEnde(pfad));
    return info.isValid() ? info.name().trimmed() : QString();
}

QString laufwerkDateisystem(const QString &pfad)
{
    const QStorageInfo info(pfadOhneEnde(pfad));
    return info.isValid() ? QString::fromLatin1(info.fileSystemType()).trimmed() : QString();
}

namespace {

std::atomic<GrossKleinNaht> &grossKleinNaht()
{
    static std::atomic<GrossKleinNaht> n{GrossKleinNaht::Echt};
    return n;
}

#ifndef FS_CASEFOLD_FL
#define FS_CASEFOLD_FL 0x40000000
#endif

// statfs f_type values of the file systems that keep names differing in letter case apart.
constexpr unsigned long kExt = 0xEF53;        // ext2, ext3, ext4
constexpr unsigned long kF2fs = 0xF2F52010;
constexpr unsigned long kTrennend[] = {
    0x9123683E, // btrfs
    0x58465342, // xfs
    0x01021994, // tmpfs
    0x2FC12FC1, // zfs
    0x794C7630, // overlay
    0x73717368, // squashfs
    0x00009660, // iso9660
    0xE0F5E1E2, // erofs
};

} // namespace

bool faltetGrossKlein(const QString &verzeichnis)
{
    switch (grossKleinNaht().load(std::memory_order_relaxed)) {
    case GrossKleinNaht::ImmerFalten: return true;
    case GrossKleinNaht::NieFalten: return false;
    case GrossKleinNaht::Echt: break;
    }
    // A directory still to be made lies where its nearest existing parent lies.
    QString p = pfadOhneEnde(verzeichnis);
    struct statfs sf;
    while (::statfs(nativ(p).constData(), &sf) != 0) {
        if ((errno != ENOENT && errno != ENOTDIR) || p == u"/" || p == u"." || p.isEmpty())
            return true;
        p = pfadOhneEnde(pfadEltern(p));
    }
    const unsigned long typ = static_cast<unsigned long>(sf.f_type) & 0xFFFFFFFFUL;
    if (typ == kExt || typ == kF2fs) {
        // Case folding is a flag of each directory there.
        Fd fd(::open(nativ(p).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!fd.offen())
            return true;
        int flags = 0;
        if (::ioctl(fd.get(), FS_IOC_GETFLAGS, &flags) != 0)
            return true;
        return (flags & FS_CASEFOLD_FL) != 0;
    }
    for (const unsigned long t : kTrennend)
        if (typ == t)
            return false;
    return true;
}

void testGrossKleinSetzen(GrossKleinNaht naht) { grossKleinNaht().store(naht, std::memory_order_relaxed); }

} // namespace rinolux::plattform
