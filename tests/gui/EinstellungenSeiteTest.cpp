#include "gui/pages/EinstellungenSeite.h"
#include "gui/controls/nx_Register.h"
#include "gui/support/FensterFixture.h"
#include "gui/support/WidgetTest.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

using namespace rinolux;

class EinstellungenSeiteTest final : public QObject
{
    Q_OBJECT

    test::FensterFixture m_f;

    TEinstellungenSeite *seite() { return m_f.aa().SeiteVon<TEinstellungenSeite>(); }

    // One wheel turn as the window system delivers it to the control under the pointer.
    static void rad(QWidget *ziel, int winkel)
    {
        const QPointF innen(ziel->width() / 2.0, ziel->height() / 2.0);
        QWheelEvent e(innen, ziel->mapToGlobal(innen), QPoint(), QPoint(0, winkel), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(ziel, &e);
    }

private Q_SLOTS:
    void init()
    {
        m_f.fensterAnlegen(QSize(1000, 700));
        test::tabKlicken(m_f.aa().HauptRegister(), 8);
        QVERIFY(seite());
        QVERIFY(seite()->isVisible());
        m_f.aa().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&m_f.aa()));
    }
    void cleanup() { m_f.fensterWeg(); }

    // Every notch of the wheel over the page moves the sheet by the scroll bar's large step,
    // down when turned towards the user, and takes the focus to the sheet's panel; no control
    // under the pointer takes the wheel, not even a combo box.
    void radBewegtDasBlatt_data()
    {
        QTest::addColumn<QString>("unter");     // control under the pointer
        QTest::addColumn<int>("start");         // scroll position before
        QTest::addColumn<QList<int>>("winkel"); // the wheel events, in eighths of a degree
        QTest::addColumn<int>("verschiebung");  // expected move, kept within the range
        QTest::newRow("Blatt, zum Benutzer") << "PaEinstRechts" << 0 << QList<int>{-120} << 125;
        QTest::newRow("Blatt, vom Benutzer") << "PaEinstRechts" << 500 << QList<int>{120} << -125;
        QTest::newRow("Blatt, zwei Rasten auf einmal") << "PaEinstRechts" << 0 << QList<int>{-240} << 250;
        QTest::newRow("Blatt, drei Rasten") << "PaEinstRechts" << 0 << QList<int>{-120, -120, -120} << 375;
        QTest::newRow("feines Rad, halbe Rasten") << "PaEinstRechts" << 0 << QList<int>{-60, -60, -60} << 125;
        QTest::newRow("oben bleibt oben") << "PaEinstRechts" << 0 << QList<int>{120} << -125;
        QTest::newRow("Themen-Panel") << "PaEVorschau" << 0 << QList<int>{-120} << 125;
        QTest::newRow("Eingabefeld") << "EdEVorschauSekunden" << 0 << QList<int>{-120} << 125;
        QTest::newRow("Combo-Box") << "CoEAutoauswahl" << 0 << QList<int>{-120} << 125;
        QTest::newRow("Combo-Box, aufwärts") << "CoEAutoauswahl" << 1000 << QList<int>{120} << -125;
        QTest::newRow("mehrzeiliges Feld") << "RiESprung" << 0 << QList<int>{-120} << 125;
        QTest::newRow("Bildlaufleiste") << "ScrollE" << 0 << QList<int>{-120} << 125;
        QTest::newRow("Themen-Liste") << "EinstellungenListe" << 0 << QList<int>{-120} << 125;
    }
    void radBewegtDasBlatt()
    {
        QFETCH(QString, unter);
        QFETCH(int, start);
        QFETCH(QList<int>, winkel);
        QFETCH(int, verschiebung);
        QScrollBar *scroll = seite()->Scroll();
        QWidget *ziel = m_f.teil(unter);
        QVERIFY(ziel);
        QWidget *rechts = m_f.teil(QStringLiteral("PaEinstRechts"));
        auto *combo = m_f.teil<QComboBox>(QStringLiteral("CoEAutoauswahl"));
        seite()->AutoAuswahlZeigen({QStringLiteral("eins"), QStringLiteral("zwei"), QStringLiteral("drei")});
        combo->setCurrentIndex(1);
        scroll->setValue(start);
        QCOMPARE(scroll->value(), start);
        m_f.teil(QStringLiteral("EinstellungenListe"))->setFocus();
        QVERIFY(!rechts->hasFocus());

        for (int w : winkel)
            rad(ziel, w);

        QCOMPARE(scroll->value(), std::clamp(start + verschiebung, scroll->minimum(), scroll->maximum()));
        QVERIFY(rechts->hasFocus());
        QCOMPARE(combo->currentIndex(), 1);
    }

    // The idle seconds of the automatic preview are the digits of the field; a number that
    // does not fit 32 bits gives 1 second.
    void vorschauSekunden_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("sekunden");
        QTest::newRow("Zahl") << "3" << 3;
        QTest::newRow("mit Buchstabe") << "2x" << 2;
        QTest::newRow("ohne Ziffer") << "abc" << 0;
        QTest::newRow("leer") << "" << 0;
        QTest::newRow("führende Nullen") << "007" << 7;
        QTest::newRow("Minus zählt nicht") << "-5" << 5;
        QTest::newRow("größte 32-Bit-Zahl") << "2147483647" << 2147483647;
        QTest::newRow("eins darüber") << "2147483648" << 1;
        QTest::newRow("elf Ziffern") << "99999999999" << 1;
        QTest::newRow("mehr als 64 Bit") << "123456789012345678901234567890" << 1;
    }
    void vorschauSekunden()
    {
        QFETCH(QString, text);
        QFETCH(int, sekunden);
        auto *feld = m_f.teil<QLineEdit>(QStringLiteral("EdEVorschauSekunden"));
        feld->setText(QStringLiteral("4"));
        QCOMPARE(m_f.aa().Einst().VorschauSekunden, 4);
        feld->setText(text);
        QCOMPARE(m_f.aa().Einst().VorschauSekunden, sekunden);
    }
};

RINOLUX_WIDGET_TEST_MAIN(EinstellungenSeiteTest)
#include "EinstellungenSeiteTest.moc"
