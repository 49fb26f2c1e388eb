/*
 * Supplies the fixed colours of the interface and two helpers that work on colours. A palette
 * entry is a static function that builds an opaque QColor from three channel bytes, so there is no
 * shared state and no order of initialisation to respect. Two entries call another one and follow
 * its value; the rest are constants of their own, even where two are almost alike. AppStyle takes
 * the application palette and the default look of its painted controls from here. mix() blends two
 * colours and css() writes one out for a style sheet.
 */
#pragma once

#include <QColor>
#include <QString>

namespace corvantile {

using namespace Qt::StringLiterals;

// The palette of the interface.
class AppColors final
{
public:
    // The class is only a named scope: entries are reached as AppColors::primary(), and no object
    // of it can be made.
    AppColors() = delete;

    // AppStyle uses it for links, the selection, the focus ring and filled buttons without a fill
    // of their own, so a change shows in all of them. A pressed filled button takes darker(112),
    // which divides the HSV value by 1.12: the largest channel, 213, falls to about 190.
    [[nodiscard]] static QColor primary() { return QColor(0x21, 0x85, 0xD5); }
    // The filled button's fallback while it is disabled. A button that sets only its "fill"
    // property still gets this tone when disabled, because that state looks up "disabledFill"
    // instead.
    [[nodiscard]] static QColor primaryDisabled() { return QColor(0x93, 0xC5, 0xFD); }
    // Follows primary() by calling it; give it channels of its own only if the link is meant to
    // part from the main colour.
    [[nodiscard]] static QColor skipLink() { return primary(); }
    // Also the application palette's window text, field text and button text, which makes it the
    // default ink of ordinary widgets and not just of titles.
    [[nodiscard]] static QColor titleText() { return QColor(0x0F, 0x17, 0x2A); }
    // Tied to titleText() by the call, so a change there recolours the app bar's title as well.
    [[nodiscard]] static QColor appBarTitle() { return titleText(); }
    [[nodiscard]] static QColor secondaryText() { return QColor(0x33, 0x41, 0x55); }
    // The text tones fade in the order titleText(), secondaryText(), bodyText(), mutedText():
    // their green channels are 17, 41, 74 and A3 in hex. A new value should keep its place in that
    // order, or the ranking of texts on a page turns round.
    [[nodiscard]] static QColor bodyText() { return QColor(0x64, 0x74, 0x8B); }
    // AppStyle also uses it for placeholders, disabled text and the scroll bar's thumb while it is
    // hovered or dragged. It must stay darker than slateLight(), the thumb at rest, or the thumb
    // would no longer darken when it becomes active.
    [[nodiscard]] static QColor mutedText() { return QColor(0x94, 0xA3, 0xB8); }
    [[nodiscard]] static QColor error() { return QColor(0xDC, 0x26, 0x26); }
    // Darker than error(), with a largest channel of 185 against 220, which gives letters more
    // contrast on a light ground.
    [[nodiscard]] static QColor errorText() { return QColor(0xB9, 0x1C, 0x1C); }
    [[nodiscard]] static QColor success() { return QColor(0x16, 0xA3, 0x4A); }
    // A pale companion to success(): its channels all lie at 234 or above, yet green stays the
    // largest, so the two still read as one hue.
    [[nodiscard]] static QColor successBackground() { return QColor(0xEA, 0xFB, 0xF2); }
    [[nodiscard]] static QColor warning() { return QColor(0xD9, 0x77, 0x06); }
    [[nodiscard]] static QColor orange() { return QColor(0xEA, 0x58, 0x0C); }
    [[nodiscard]] static QColor orangeBackground() { return QColor(0xFF, 0xF7, 0xED); }
    [[nodiscard]] static QColor violet() { return QColor(0x7C, 0x3A, 0xED); }
    [[nodiscard]] static QColor violetBackground() { return QColor(0xF3, 0xE8, 0xFF); }
    // Not tied to primaryDisabled(), which is a stronger blue: the filled button's disabled look
    // does not change with this value.
    [[nodiscard]] static QColor primaryLight() { return QColor(0xBB, 0xDE, 0xFB); }
    [[nodiscard]] static QColor illustrationBg() { return QColor(0xE3, 0xF2, 0xFD); }
    // A person's picture while it loads or when there is none; a large empty-state icon.
    [[nodiscard]] static QColor photoTile() { return QColor(0xE8, 0xEE, 0xF5); }
    [[nodiscard]] static QColor emptyStateIcon() { return QColor(0xCB, 0xD5, 0xE1); }
    // Behind the camera preview.
    [[nodiscard]] static QColor cameraBackdrop() { return QColor(0x00, 0x00, 0x00); }
    // Backgrounds: account pages, the branch workspace, a selected row.
    [[nodiscard]] static QColor pageBackground() { return QColor(0xF8, 0xFA, 0xFC); }
    // A little darker than pageBackground() in each channel (F5 F7 FA against F8 FA FC). The
    // application palette's window role holds pageBackground(), so a widget that needs this tone
    // has to set it itself.
    [[nodiscard]] static QColor workspaceBackground() { return QColor(0xF5, 0xF7, 0xFA); }
    // Separate from the palette's Highlight role, which is primary() under surface() text; on this
    // pale blue, dark text stays readable.
    [[nodiscard]] static QColor selectedBackground() { return QColor(0xEF, 0xF6, 0xFF); }
    // Lines: borders of chips and bells, of cards, of form sections, light tiles, and dividers.
    [[nodiscard]] static QColor border() { return QColor(0xE2, 0xE8, 0xF0); }
    // AppStyle also draws the one-pixel line of the header and footer bars with it. It is one step
    // of green away from sectionBorder() (EE against ED), so the two are easily mistaken for each
    // other on screen.
    [[nodiscard]] static QColor cardBorder() { return QColor(0xE8, 0xEE, 0xF3); }
    [[nodiscard]] static QColor sectionBorder() { return QColor(0xE8, 0xED, 0xF3); }
    // Doubles as the track of the scroll bars that AppStyle paints, so it has to stay clearly
    // lighter than the thumb.
    [[nodiscard]] static QColor subtleBorder() { return QColor(0xF1, 0xF5, 0xF9); }
    [[nodiscard]] static QColor sectionDivider() { return QColor(0xEE, 0xF2, 0xF6); }

    // Tones of the status chips, tiles and banners, by family.
    // Blues.
    [[nodiscard]] static QColor blue() { return QColor(0x25, 0x63, 0xEB); }
    [[nodiscard]] static QColor blueBorder() { return QColor(0xBF, 0xDB, 0xFE); }
    [[nodiscard]] static QColor blueBright() { return QColor(0x21, 0x96, 0xF3); }
    [[nodiscard]] static QColor blueDark() { return QColor(0x1D, 0x4E, 0xD8); }
    [[nodiscard]] static QColor blueDeep() { return QColor(0x15, 0x65, 0xC0); }
    [[nodiscard]] static QColor blueLine() { return QColor(0xD5, 0xE3, 0xF1); }
    // Written out, not mixed from primary(), so it has to be changed by hand along with it.
    // primaryWash() is one step of red away (EA against E9), and primaryHaze() differs from that
    // one only in blue (FD against FF).
    [[nodiscard]] static QColor primaryTint() { return QColor(0xE9, 0xF4, 0xFF); }
    // Sky and cyan.
    [[nodiscard]] static QColor cyan() { return QColor(0x0E, 0x74, 0x90); }
    [[nodiscard]] static QColor cyanBackground() { return QColor(0xEC, 0xFE, 0xFF); }
    [[nodiscard]] static QColor sky() { return QColor(0x0E, 0xA5, 0xE9); }
    [[nodiscard]] static QColor skyBackground() { return QColor(0xF0, 0xF9, 0xFF); }
    [[nodiscard]] static QColor skyDark() { return QColor(0x03, 0x69, 0xA1); }
    [[nodiscard]] static QColor skyText() { return QColor(0x02, 0x84, 0xC7); }
    [[nodiscard]] static QColor skyTint() { return QColor(0xE0, 0xF2, 0xFE); }
    // Slate.
    [[nodiscard]] static QColor navyText() { return QColor(0x1E, 0x3A, 0x5F); }
    [[nodiscard]] static QColor slateBorder() { return QColor(0xD5, 0xDE, 0xE8); }
    [[nodiscard]] static QColor slateDark() { return QColor(0x1E, 0x29, 0x3B); }
    [[nodiscard]] static QColor slateHint() { return QColor(0x7D, 0x8A, 0x99); }
    [[nodiscard]] static QColor slateIcon() { return QColor(0x83, 0x91, 0xA2); }
    // The scroll bar's thumb at rest, between the lighter track, subtleBorder(), and the darker
    // active thumb, mutedText(). Adjust the three together.
    [[nodiscard]] static QColor slateLight() { return QColor(0xA0, 0xAE, 0xC0); }
    [[nodiscard]] static QColor slateMuted() { return QColor(0x5F, 0x6B, 0x7A); }
    [[nodiscard]] static QColor slateText() { return QColor(0x47, 0x55, 0x69); }
    [[nodiscard]] static QColor steel() { return QColor(0x6B, 0x7A, 0x8C); }
    // Greys and white.
    [[nodiscard]] static QColor grayBackground() { return QColor(0xF2, 0xF4, 0xF7); }
    [[nodiscard]] static QColor grayBorder() { return QColor(0xD0, 0xD5, 0xDD); }
    [[nodiscard]] static QColor grayMuted() { return QColor(0x98, 0xA2, 0xB3); }
    // Nearly slateText() (47 54 67 against 47 55 69), but a separate constant. The gray entries of
    // this group are cool tones, with blue as their largest channel.
    [[nodiscard]] static QColor grayStrong() { return QColor(0x47, 0x54, 0x67); }
    [[nodiscard]] static QColor grayText() { return QColor(0x66, 0x70, 0x85); }
    [[nodiscard]] static QColor ink() { return QColor(0x1A, 0x1C, 0x1E); }
    // This one, neutralIcon() and neutralMuted() are pure greys with three equal channels;
    // neutralLine() and neutralText() lean towards blue in spite of the shared prefix.
    [[nodiscard]] static QColor neutralBorder() { return QColor(0xE0, 0xE0, 0xE0); }
    [[nodiscard]] static QColor neutralIcon() { return QColor(0x9E, 0x9E, 0x9E); }
    [[nodiscard]] static QColor neutralLine() { return QColor(0xE5, 0xE7, 0xEB); }
    [[nodiscard]] static QColor neutralMuted() { return QColor(0xBD, 0xBD, 0xBD); }
    [[nodiscard]] static QColor neutralText() { return QColor(0x6B, 0x72, 0x80); }
    // White for the palette's Base and Button roles and for the header and footer bars, but also
    // the text on a selection: tinting it as a background would tint those letters too.
    [[nodiscard]] static QColor surface() { return QColor(0xFF, 0xFF, 0xFF); }
    // Reds.
    [[nodiscard]] static QColor failureText() { return QColor(0xB4, 0x23, 0x18); }
    [[nodiscard]] static QColor maroon() { return QColor(0x7F, 0x1D, 0x1D); }
    [[nodiscard]] static QColor redBackground() { return QColor(0xFE, 0xF2, 0xF2); }
    [[nodiscard]] static QColor redBorder() { return QColor(0xFE, 0xCA, 0xCA); }
    [[nodiscard]] static QColor redBright() { return QColor(0xE5, 0x39, 0x35); }
    [[nodiscard]] static QColor redDark() { return QColor(0xC6, 0x28, 0x28); }
    [[nodiscard]] static QColor redVivid() { return QColor(0xEF, 0x44, 0x44); }
    // The pale reds deepen as green falls: redBackground() F2, redWash() EC, redTint() EB,
    // redSoft() E2, redBorder() CA, redLight() A5. The names do not tell this order, so choose by
    // the channel.
    [[nodiscard]] static QColor redLight() { return QColor(0xFC, 0xA5, 0xA5); }
    [[nodiscard]] static QColor redSoft() { return QColor(0xFE, 0xE2, 0xE2); }
    [[nodiscard]] static QColor redTint() { return QColor(0xFF, 0xEB, 0xEE); }
    [[nodiscard]] static QColor redWash() { return QColor(0xFD, 0xEC, 0xEC); }
    [[nodiscard]] static QColor rose() { return QColor(0xE1, 0x1D, 0x48); }
    [[nodiscard]] static QColor roseBackground() { return QColor(0xFF, 0xF1, 0xF2); }
    [[nodiscard]] static QColor roseBorder() { return QColor(0xFF, 0xCC, 0xD3); }
    [[nodiscard]] static QColor roseSoft() { return QColor(0xFF, 0xE4, 0xE6); }
    [[nodiscard]] static QColor roseText() { return QColor(0xBE, 0x12, 0x3C); }
    // Oranges, and the late state.
    [[nodiscard]] static QColor late() { return QColor(0xE6, 0x51, 0x00); }
    // The ground that goes with late(). orangeBackground() is a paler constant (blue ED against
    // E0), so recolouring the orange tones leaves the late state as it is.
    [[nodiscard]] static QColor lateBackground() { return QColor(0xFF, 0xF3, 0xE0); }
    [[nodiscard]] static QColor orangeBorder() { return QColor(0xFD, 0xBA, 0x74); }
    [[nodiscard]] static QColor orangeBright() { return QColor(0xF9, 0x73, 0x16); }
    [[nodiscard]] static QColor orangeDark() { return QColor(0x9A, 0x34, 0x12); }
    [[nodiscard]] static QColor orangeLight() { return QColor(0xFE, 0xD7, 0xAA); }
    [[nodiscard]] static QColor orangeSoft() { return QColor(0xFF, 0xED, 0xD5); }
    [[nodiscard]] static QColor orangeText() { return QColor(0xC2, 0x41, 0x0C); }
    [[nodiscard]] static QColor orangeTint() { return QColor(0xFF, 0xEE, 0xE5); }
    // Ambers.
    [[nodiscard]] static QColor amber() { return QColor(0xF5, 0x9E, 0x0B); }
    [[nodiscard]] static QColor amberBackground() { return QColor(0xFF, 0xFB, 0xEB); }
    [[nodiscard]] static QColor amberBorder() { return QColor(0xFC, 0xD3, 0x4D); }
    [[nodiscard]] static QColor amberDark() { return QColor(0x92, 0x40, 0x0E); }
    [[nodiscard]] static QColor amberLight() { return QColor(0xFD, 0xE6, 0x8A); }
    [[nodiscard]] static QColor amberSoft() { return QColor(0xFE, 0xF3, 0xC7); }
    // By their red channel the strong ambers run amberDark() 92, amberText() B4, amber() F5;
    // warning(), at D9, falls between the last two although it stands with the general tones
    // above.
    [[nodiscard]] static QColor amberText() { return QColor(0xB4, 0x53, 0x09); }
    // Greens.
    [[nodiscard]] static QColor emerald() { return QColor(0x05, 0x96, 0x69); }
    [[nodiscard]] static QColor emeraldBackground() { return QColor(0xEC, 0xFD, 0xF5); }
    [[nodiscard]] static QColor emeraldBright() { return QColor(0x10, 0xB9, 0x81); }
    [[nodiscard]] static QColor emeraldBorder() { return QColor(0x6E, 0xE7, 0xB7); }
    [[nodiscard]] static QColor emeraldSoft() { return QColor(0xD1, 0xFA, 0xE5); }
    [[nodiscard]] static QColor emeraldText() { return QColor(0x04, 0x78, 0x57); }
    [[nodiscard]] static QColor forest() { return QColor(0x16, 0x65, 0x34); }
    [[nodiscard]] static QColor forestDark() { return QColor(0x1B, 0x5E, 0x20); }
    [[nodiscard]] static QColor greenBorder() { return QColor(0x86, 0xEF, 0xAC); }
    [[nodiscard]] static QColor greenBright() { return QColor(0x22, 0xC5, 0x5E); }
    [[nodiscard]] static QColor greenDark() { return QColor(0x2E, 0x7D, 0x32); }
    [[nodiscard]] static QColor greenDeep() { return QColor(0x2F, 0x85, 0x5A); }
    [[nodiscard]] static QColor greenSoft() { return QColor(0xDC, 0xFC, 0xE7); }
    [[nodiscard]] static QColor greenText() { return QColor(0x15, 0x80, 0x3D); }
    // Behind a success snackbar's white text.
    [[nodiscard]] static QColor successSnackbar() { return QColor(0x38, 0x8E, 0x3C); }
    [[nodiscard]] static QColor greenTint() { return QColor(0xE8, 0xF5, 0xE9); }
    // The brand colour of a public service, so it stays as it is when the greens around it are
    // retuned.
    [[nodiscard]] static QColor whatsApp() { return QColor(0x25, 0xD3, 0x66); }
    // Teals.
    [[nodiscard]] static QColor teal() { return QColor(0x0F, 0x76, 0x6E); }
    [[nodiscard]] static QColor tealBorder() { return QColor(0x99, 0xF6, 0xE4); }
    [[nodiscard]] static QColor tealBright() { return QColor(0x0D, 0x94, 0x88); }
    [[nodiscard]] static QColor tealSoft() { return QColor(0xCC, 0xFB, 0xF1); }
    // Violets.
    [[nodiscard]] static QColor deepPurple() { return QColor(0x5E, 0x35, 0xB1); }
    [[nodiscard]] static QColor indigo() { return QColor(0x63, 0x66, 0xF1); }
    [[nodiscard]] static QColor purple() { return QColor(0xA8, 0x55, 0xF7); }
    [[nodiscard]] static QColor purpleSoft() { return QColor(0xE9, 0xD5, 0xFF); }
    // Pinker than violetBackground(): F3 E5 F5 against F3 E8 FF, where blue is at its maximum.
    [[nodiscard]] static QColor purpleTint() { return QColor(0xF3, 0xE5, 0xF5); }

    // Near tones kept as they are drawn: washes, mists and hazes of the families above.
    [[nodiscard]] static QColor amberDeep() { return QColor(0xB5, 0x47, 0x08); }
    [[nodiscard]] static QColor blueMist() { return QColor(0xE8, 0xF2, 0xFF); }
    [[nodiscard]] static QColor blueWhite() { return QColor(0xF8, 0xFB, 0xFF); }
    // This entry, borderMist(), chipBorder(), grayMist(), slateHaze(), slateLine() and slateMist()
    // are at most four steps apart in each channel: red E6 to EA, green EB to EF, blue F1 to F4.
    // To learn which of them a widget uses, search for the name; the eye will not tell.
    [[nodiscard]] static QColor borderHaze() { return QColor(0xE6, 0xEC, 0xF2); }
    [[nodiscard]] static QColor borderMist() { return QColor(0xE9, 0xEE, 0xF4); }
    [[nodiscard]] static QColor cardFill() { return QColor(0xFA, 0xFC, 0xFF); }
    [[nodiscard]] static QColor chipBorder() { return QColor(0xE7, 0xED, 0xF4); }
    // One step of blue from sectionDivider() (F7 against F6).
    [[nodiscard]] static QColor dividerBlue() { return QColor(0xEE, 0xF2, 0xF7); }
    [[nodiscard]] static QColor dividerSky() { return QColor(0xEE, 0xF4, 0xFA); }
    [[nodiscard]] static QColor grayHint() { return QColor(0x9A, 0xA4, 0xB2); }
    [[nodiscard]] static QColor grayLine() { return QColor(0xE4, 0xE7, 0xEC); }
    [[nodiscard]] static QColor grayMist() { return QColor(0xE6, 0xEB, 0xF1); }
    [[nodiscard]] static QColor greenMist() { return QColor(0xEF, 0xFA, 0xF2); }
    [[nodiscard]] static QColor greenWash() { return QColor(0xEA, 0xF8, 0xEF); }
    [[nodiscard]] static QColor lineSoft() { return QColor(0xED, 0xF1, 0xF5); }
    [[nodiscard]] static QColor photoBox() { return QColor(0xEA, 0xF0, 0xF7); }
    [[nodiscard]] static QColor primaryHaze() { return QColor(0xEA, 0xF4, 0xFD); }
    [[nodiscard]] static QColor primaryWash() { return QColor(0xEA, 0xF4, 0xFF); }
    // One step from roseBorder() in red and in green (FE CD against FF CC) with the same blue, so
    // recolouring the rose outlines takes both entries.
    [[nodiscard]] static QColor roseLine() { return QColor(0xFE, 0xCD, 0xD3); }
    [[nodiscard]] static QColor roseWash() { return QColor(0xFD, 0xEC, 0xEE); }
    [[nodiscard]] static QColor skyWhite() { return QColor(0xF5, 0xFA, 0xFF); }
    [[nodiscard]] static QColor slateHaze() { return QColor(0xE6, 0xED, 0xF4); }
    // Darker than slateHint() by three steps of red and two of green, but one step higher in blue.
    [[nodiscard]] static QColor slateHintDark() { return QColor(0x7A, 0x88, 0x9A); }
    [[nodiscard]] static QColor slateLine() { return QColor(0xE7, 0xEC, 0xF2); }
    [[nodiscard]] static QColor slateMist() { return QColor(0xEA, 0xEF, 0xF4); }
    [[nodiscard]] static QColor tileBorder() { return QColor(0xED, 0xF2, 0xF7); }
    // One step below workspaceBackground() in red and in green, with the same blue.
    [[nodiscard]] static QColor workspaceTint() { return QColor(0xF4, 0xF6, 0xFA); }

    // The colour a share t (0..1) of the way from one colour to another, alpha included.
    [[nodiscard]] static QColor mix(const QColor &from, const QColor &to, double t)
    {
        // A straight line between the two channel values, with no gamma correction: from 0.2 to
        // 0.6 at t = 0.25 gives 0.2 + 0.4 * 0.25 = 0.3. The cast keeps the sum in float, the type
        // redF() returns and fromRgbF() takes.
        const auto at = [t](float a, float b) { return a + (b - a) * float(t); };
        // t is not clamped, so the caller must keep it in range; an alpha pushed outside 0..1
        // makes the colour invalid. The channels are not weighted by alpha: opaque white mixed
        // half way to transparent black gives mid grey at half alpha. To fade a colour without
        // darkening it, mix it with the same colour at alpha 0.
        return QColor::fromRgbF(at(from.redF(), to.redF()), at(from.greenF(), to.greenF()),
            at(from.blueF(), to.blueF()), at(from.alphaF(), to.alphaF()));
    }
    // A colour as a style sheet value, alpha included.
    [[nodiscard]] static QString css(const QColor &color)
    {
        // Alpha is written on the same 0 to 255 scale as the other channels: primary() becomes
        // rgba(33, 133, 213, 255). Each arg() fills the lowest numbered place left, so the order
        // of the calls sets the order of the channels.
        return u"rgba(%1, %2, %3, %4)"_s.arg(color.red()).arg(color.green()).arg(color.blue()).arg(color.alpha());
    }
};

} // namespace corvantile
