#include "core/shell/FortschrittRechnung.h"
#include "gui/app/AnwendungsTitel.h"
#include "gui/support/WidgetTest.h"
#include "gui/app/Form_Anfang.h"
#include "gui/app/sub_Fortschritt.h"
#include "gui/support/FensterFixture.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace rinolux;

namespace {
const QRgb Aqua = qRgb(128, 255, 255);
const QRgb Weiss = qRgb(255, 255, 255);
} // namespace

class FortschrittTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_fenster.fensterAnlegen(QSize(900, 650));
        m_aa = &m_fenster.aa();
        // The panel draws by the window's clock; each test moves it on by hand.
        m_jetzt = 100000;
        m_aa->UhrSetzen([this] { return m_jetzt; });
    }
    void cleanup()
    {
        m_fenster.fensterWeg();
        m_aa = nullptr;
    }

    void balkenBreiten_data()
    {
        QTest::addColumn<int>("abschnitte");
        QTest::addColumn<int>("abschnitt");
        QTest::addColumn<qint64>("gesamt");
        QTest::addColumn<qint64>("erledigt");
        QTest::addColumn<int>("breite");
        QTest::addColumn<QString>("prozent");
        QTest::newRow("zweiter von zwei, halb") << 2 << 2 << qint64(100) << qint64(50) << 126 << "  75,0 %";
        QTest::newRow("erster von vier, halb") << 4 << 1 << qint64(10) << qint64(5) << 21 << "  12,5 %";
        QTest::newRow("ohne Zählung") << 1 << 1 << qint64(0) << qint64(0) << 168 << "  100,0 %";
        QTest::newRow("über das Ende") << 2 << 2 << qint64(10) << qint64(30) << 168 << "  100,0 %";
        QTest::newRow("null Abschnitte") << 0 << 1 << qint64(10) << qint64(5) << 0 << "  0,0 %";
    }
    void balkenBreiten()
    {
        QFETCH(int, abschnitte);
        QFETCH(int, abschnitt);
        QFETCH(qint64, gesamt);
        QFETCH(qint64, erledigt);
        QFETCH(int, breite);
        QFETCH(QString, prozent);
        TFortschrittPanel &f = m_aa->Fort();
        f.FortEin(abschnitte, QStringLiteral("aa"));
        QVERIFY(f.isVisible());
        for (int i = 0; i < abschnitt; ++i)
            f.FortAbschnittNeu(QStringLiteral("Umbenennen"), true, true);
        m_jetzt += TFortschrittPanel::ZeichenTaktMs;
        f.FortSchritt(gesamt, erledigt, gesamt, erledigt);
        QCOMPARE(f.BalkenBreite(), breite);
        QVERIFY2(f.BalkenText().startsWith(prozent + QStringLiteral(" (Umbenennen)")), qPrintable(f.BalkenText()));
        // Row 0 holds no text: aqua up to the marker line, white after it.
        const QImage &b = f.Balken();
        if (breite >= 2)
            QCOMPARE(b.pixel(breite - 2, 0), Aqua);
        if (breite < b.width() - 1)
            QCOMPARE(b.pixel(breite + 1, 0), Weiss);
        QVERIFY(AnwendungsTitel().endsWith(prozent));
        f.FortAus();
    }

    void gleicherSchrittZeichnetNichtNeu()
    {
        TFortschrittPanel &f = m_aa->Fort();
        f.FortEin(1, QStringLiteral("aa"));
        f.FortAbschnittNeu(QStringLiteral("Vorschau"), true, true);
        m_jetzt += TFortschrittPanel::ZeichenTaktMs;
        f.FortSchritt(1000, 500, 1000, 500);
        const int n = f.Zeichnungen();
        m_jetzt += TFortschrittPanel::ZeichenTaktMs;
        f.FortSchritt(1000, 500, 1000, 500);
        QCOMPARE(f.Zeichnungen(), n);
        // The end of the count always draws.
        f.FortSchritt(1000, 1000, 1000, 1000);
        QCOMPARE(f.Zeichnungen(), n + 1);
        f.FortSchritt(1000, 1000, 1000, 1000);
        QCOMPARE(f.Zeichnungen(), n + 2);
        f.FortAus();
    }

    void fensterGesperrtUndTitelZurueck()
    {
        TFortschrittPanel &f = m_aa->Fort();
        const QString titel = m_aa->windowTitle();
        f.FortEin(1, QStringLiteral("aa"));
        QVERIFY(!m_aa->findChild<QWidget *>(QStringLiteral("PaHauptReg"))->isEnabled());
        f.FortAbschnittNeu(QStringLiteral("x"), true, true);
        m_jetzt += TFortschrittPanel::ZeichenTaktMs;
        f.FortSchritt(4, 2, 4, 2);
        QVERIFY(m_aa->windowTitle() != titel);
        f.FortAus();
        QVERIFY(!f.isVisible());
        QVERIFY(m_aa->findChild<QWidget *>(QStringLiteral("PaHauptReg"))->isEnabled());
        QCOMPARE(m_aa->windowTitle(), titel);
    }

    // A long loop draws by time: whatever the number of calls, once per interval, always
    // the values of the call that draws; the end of a count and a new section always draw.
    void zeichnetHoechstensEinmalJeTakt()
    {
        constexpr qint64 takt = TFortschrittPanel::ZeichenTaktMs;
        TFortschrittPanel &f = m_aa->Fort();
        f.FortEin(2, QStringLiteral("aa"));
        const int anfang = f.Zeichnungen();
        f.FortAbschnittNeu(QStringLiteral("Neue-Prüfen"), true, true);
        QCOMPARE(f.Zeichnungen(), anfang + 1);

        // 1,000 steps spread over one interval right after the section's drawing: none draws.
        for (int i = 1; i <= 1000; ++i) {
            f.FortSchritt(2000, i, 2000, i);
            if (i % 40 == 0)
                ++m_jetzt; // 25 ms in all
        }
        QCOMPARE(f.Zeichnungen(), anfang + 1);
        QCOMPARE(f.BalkenBreite(), 0);

        // Crossing the interval: the next call draws its own values, the rest of the
        // interval draws nothing more.
        m_jetzt += takt;
        const qint64 gezeichnetUm = m_jetzt;
        f.FortSchritt(2000, 1001, 2000, 1001);
        QCOMPARE(f.Zeichnungen(), anfang + 2);
        QCOMPARE(f.BalkenBreite(), FortBalkenBreite(168, FortAnteil(1, 2, 2000, 1001)));
        QVERIFY2(f.BalkenText().startsWith(QStringLiteral("  25,0 % (Neue-Prüfen)")), qPrintable(f.BalkenText()));
        for (int i = 1002; i < 1900; ++i) {
            m_jetzt = gezeichnetUm + (i - 1002) * (takt - 1) / 898;
            f.FortSchritt(2000, i, 2000, i);
        }
        QCOMPARE(f.Zeichnungen(), anfang + 2);
        m_jetzt = gezeichnetUm + takt;
        f.FortSchritt(2000, 1900, 2000, 1900);
        QCOMPARE(f.Zeichnungen(), anfang + 3);

        // The bytes of one file among many complete nothing; the count's end draws at once.
        f.FortSchritt(20, 5, 4096, 4096);
        QCOMPARE(f.Zeichnungen(), anfang + 3);
        f.FortSchritt(2000, 2000, 2000, 2000);
        QCOMPARE(f.Zeichnungen(), anfang + 4);
        QCOMPARE(f.BalkenBreite(), 84);
        // A new section, its end and the end of the whole run: each draws, at the same moment.
        f.FortAbschnittNeu(QStringLiteral("Alte-Prüfen"), true, true);
        QCOMPARE(f.Zeichnungen(), anfang + 5);
        QVERIFY2(f.BalkenText().startsWith(QStringLiteral("  50,0 % (Alte-Prüfen)")), qPrintable(f.BalkenText()));
        f.FortAbschnittMax();
        QCOMPARE(f.Zeichnungen(), anfang + 6);
        QCOMPARE(f.BalkenBreite(), 168);
        f.Fort100();
        QCOMPARE(f.Zeichnungen(), anfang + 7);
        QCOMPARE(AnwendungsTitel(), FortTitelText(1.0));
        f.FortAus();
    }

    // A click that waits in the window's queue is handled by the next call once the event
    // interval has passed, although that call draws nothing.
    void knopfWirktZwischenSchritten_data()
    {
        QTest::addColumn<bool>("pause");
        QTest::newRow("Abbrechen") << false;
        QTest::newRow("Pause, dann Abbrechen") << true;
    }
    void knopfWirktZwischenSchritten()
    {
        QFETCH(bool, pause);
        TFortschrittPanel &f = m_aa->Fort();
        f.FortEin(1, QStringLiteral("aa"));
        f.FortAbschnittNeu(QStringLiteral("Umbenennen"), true, true);
        auto *abbrechen = f.findChild<QPushButton *>(QStringLiteral("BuFortAbbrechen"));
        auto *pauseKnopf = f.findChild<QPushButton *>(QStringLiteral("BuFortPause"));
        for (int i = 1; i <= 100; ++i)
            f.FortSchritt(1000, i, 1000, i);
        const int n = f.Zeichnungen();
        QString textInDerPause;
        if (pause) {
            QMetaObject::invokeMethod(pauseKnopf, [pauseKnopf] { pauseKnopf->click(); }, Qt::QueuedConnection);
            // The pause holds the call until Abbrechen ends it.
            QTimer::singleShot(300, this, [&] {
                textInDerPause = pauseKnopf->text();
                abbrechen->click();
            });
        } else {
            QMetaObject::invokeMethod(abbrechen, [abbrechen] { abbrechen->click(); }, Qt::QueuedConnection);
        }
        // Too soon to draw, but the events are due.
        m_jetzt += TFortschrittPanel::EreignisTaktMs;
        f.FortSchritt(1000, 101, 1000, 101);
        QCOMPARE(f.Zeichnungen(), n);
        QVERIFY(f.Abbruch);
        QVERIFY(!abbrechen->isEnabled());
        if (pause) {
            QCOMPARE(textInDerPause, QStringLiteral("Fortsetzen"));
            QCOMPARE(pauseKnopf->text(), QStringLiteral("Pause"));
        }
        // A click between two calls acts at once.
        f.FortEin(1, QStringLiteral("aa"));
        f.FortAbschnittNeu(QStringLiteral("Umbenennen"), true, true);
        f.FortSchritt(1000, 1, 1000, 1);
        QTest::mouseClick(abbrechen, Qt::LeftButton);
        QVERIFY(f.Abbruch);
        f.FortAus();
    }

    void abbrechenSetztAbbruch()
    {
        TFortschrittPanel &f = m_aa->Fort();
        f.FortEin(1, QStringLiteral("aa"));
        auto *abbrechen = f.findChild<QPushButton *>(QStringLiteral("BuFortAbbrechen"));
        QVERIFY(!abbrechen->isEnabled());
        f.FortAbschnittNeu(QStringLiteral("Suchen"), true, true);
        QVERIFY(abbrechen->isEnabled());
        QTest::mouseClick(abbrechen, Qt::LeftButton);
        QVERIFY(f.Abbruch);
        QVERIFY(!abbrechen->isEnabled());
        QVERIFY(!f.findChild<QPushButton *>(QStringLiteral("BuFortPause"))->isEnabled());
        f.FortAus();
        // The next display starts clean.
        f.FortEin(1, QStringLiteral("aa"));
        QVERIFY(!f.Abbruch);
        f.FortAus();
    }

    void pauseDannAbbrechen()
    {
        TFortschrittPanel &f = m_aa->Fort();
        f.FortEin(1, QStringLiteral("aa"));
        f.FortAbschnittNeu(QStringLiteral("Kopieren"), true, true);
        auto *pause = f.findChild<QPushButton *>(QStringLiteral("BuFortPause"));
        auto *abbrechen = f.findChild<QPushButton *>(QStringLiteral("BuFortAbbrechen"));
        QString textInDerPause;
        QTimer::singleShot(300, this, [&] {
            textInDerPause = pause->text();
            abbrechen->click();
        });
        // The click returns only when the pause loop has ended.
        QTest::mouseClick(pause, Qt::LeftButton);
        QCOMPARE(textInDerPause, QStringLiteral("Fortsetzen"));
        QVERIFY(f.Abbruch);
        QCOMPARE(pause->text(), QStringLiteral("Pause"));
        f.FortAus();
    }

    void teilmengeNurBeiDerSuche_data()
    {
        QTest::addColumn<QString>("anker");
        QTest::addColumn<bool>("teilmenge");
        QTest::newRow("Suche") << "BuSuchOhneUnterverz" << true;
        QTest::newRow("Suche mit Unterverzeichnissen") << "BuSuchMitUnterverz" << true;
        QTest::newRow("Fenster") << "aa" << false;
    }
    void teilmengeNurBeiDerSuche()
    {
        QFETCH(QString, anker);
        QFETCH(bool, teilmenge);
        TFortschrittPanel &f = m_aa->Fort();
        f.FortEin(1, anker);
        auto *t = f.findChild<QPushButton *>(QStringLiteral("BuFortTeilmenge"));
        QCOMPARE(t->isVisible(), teilmenge);
        QCOMPARE(f.height(), teilmenge ? 147 : 107);
        QVERIFY(m_aa->centralWidget()->rect().contains(f.geometry()));
        if (teilmenge) {
            QTest::mouseClick(t, Qt::LeftButton);
            QVERIFY(f.NurTeilmenge);
            QVERIFY(!t->isEnabled());
        }
        f.FortAus();
    }

    void ohneAnkerVerborgen()
    {
        TFortschrittPanel &f = m_aa->Fort();
        f.FortEin(3);
        QVERIFY(!f.isVisible());
        QVERIFY(!m_fenster.teil(QStringLiteral("PaAuswahl"))->isEnabled());
        f.FortAbschnittNeu(QStringLiteral("x"), true, true);
        f.FortSchritt(10, 5, 10, 5);
        f.FortAus();
        QVERIFY(m_fenster.teil(QStringLiteral("PaAuswahl"))->isEnabled());
    }

    void kurzeArbeitBleibtEinhalbSekundenSichtbar()
    {
        TFortschrittPanel &f = m_aa->Fort();
        const QDateTime start = QDateTime::currentDateTime();
        f.FortEin(1, QStringLiteral("aa"));
        QElapsedTimer uhr;
        uhr.start();
        f.FortAus(start);
        QVERIFY(uhr.elapsed() >= 1400);
        QVERIFY(!f.isVisible());
    }

private:
    test::FensterFixture m_fenster;
    Taa *m_aa = nullptr;
    qint64 m_jetzt = 0;
};

RINOLUX_WIDGET_TEST_MAIN(FortschrittTest)
#include "FortschrittTest.moc"
