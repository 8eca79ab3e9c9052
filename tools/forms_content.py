#!/usr/bin/env python3
"""Writes the drawn content of the sign-up form and the painting-sending overlay under
content/forms/: the form's container with its opening, sending, failure, success and cancel
stretches, the form with its three field boxes, hints, birthday picker and buttons, the saving
mask, and the overlay that pictures the painting and shows how its sending went.

    python3 tools/forms_content.py [OUTPUT_FOLDER]   # default: content/forms

Standard library only; the output is committed. The frames that the code scripts (the container's
16, 47, 137, 221 and 248, the overlay's 19, 113 and 193) and the instance names are fixed by
game/classes/EmailForm*, EmailFormDatePicker* and ColoringSnapshotForm*; the labels' places and
the art are chosen here.

Both clips stand on the stage centre (512, 384), so their own units run from -512..512 and
-384..384. The field boxes are centred horizontally on the form: the code lays each native field
over its box from the box's width and vertical place.
"""

from kit.art import polygon, rect, text
from kit.output import ROOT, write
from kit.svg import Drawing
from kit.timeline import key, place, symbol
import coloring_content


FORM_FONT = 'Comic Neue'
NAVY = '#1d3557'
BLUE = '#457b9d'
FIELD_FILL, FIELD_EDGE = '#f4f8fb', '#8fb3cc'
HINT = '#587890'

# The Gregorian months as the picker shows them, January first, in the language of the form's labels.
MONTHS = ['January', 'February', 'March', 'April', 'May', 'June',
          'July', 'August', 'September', 'October', 'November', 'December']

# The container's timeline: the stops and exits that the code scripts, and the stretches between.
OPENED = 16           # the fields appear and the form waits
ON_SEND, SENDING_STOP = 17, 47
ON_FAIL, FAIL_STOP = 48, 137       # the failure ends with the form usable again
ON_SUCCESS, SUCCESS_EXIT = 138, 221
ON_CANCEL, CANCEL_EXIT = 222, 248

# The overlay's timeline.
OVERLAY_WAIT = 19
OVERLAY_SUCCESS, OVERLAY_SUCCESS_EXIT = 20, 113
OVERLAY_FAIL, OVERLAY_FAIL_EXIT = 114, 193

# The form's layout, in its own units (y down from the stage centre).
PANEL_W, PANEL_H = 840, 710
FIELD_W, FIELD_H = 520, 50
NAME_Y, COUNTRY_Y, EMAIL_Y = -205, 65, 150
BIRTHDAY_LABEL_Y = -140
PICKER_Y = -55
BUTTONS_Y = 252
PRIVACY_Y = 318


def icon(name, x, y, size):
    """The art of a drawing of art/controls/, size units across, centred on x, y."""
    scale = size / 64
    return Drawing(ROOT / 'art' / 'controls' / (name + '.svg')).items(origin=(-x / scale, -y / scale), scale=scale)


def fade(first, last, start, end, ease='easeOutCubic'):
    """Keys that fade a child from alpha start at frame first to end at frame last."""
    return [key(first, ease, alpha=start), key(last, alpha=end)]


# --- the container ---------------------------------------------------------------------------

def container():
    form_keys = (fade(1, OPENED, 0, 1)
                 + [key(ON_SUCCESS, 'easeInCubic', alpha=1), key(ON_SUCCESS + 12, alpha=0),
                    key(ON_CANCEL, 'easeInCubic', alpha=1), key(CANCEL_EXIT, alpha=0)])
    backdrop_keys = (fade(1, OPENED, 0, 1)
                     + [key(SUCCESS_EXIT - 20, 'easeInCubic', alpha=1),
                        key(SUCCESS_EXIT, alpha=0),
                        key(ON_CANCEL, 'easeInCubic', alpha=1), key(CANCEL_EXIT, alpha=0)])
    labels = [('onSend', ON_SEND), ('onFail', ON_FAIL), ('onSuccess', ON_SUCCESS), ('onCancel', ON_CANCEL)]
    return symbol('EmailFormContainerMC', frames=CANCEL_EXIT, labels=labels, children=[
        place('EmailFormBackground', 'backgroundMC', frames=(1, CANCEL_EXIT), depth=0, keys=backdrop_keys),
        place('EmailFormMC', 'formMC', frames=(1, CANCEL_EXIT), depth=1, keys=form_keys),
        # While the mail goes: the buttons are covered and nothing under the mask takes a press.
        place('EmailFormSendingCard', 'sendingMC', frames=(ON_SEND, SENDING_STOP), depth=2, y=BUTTONS_Y,
              keys=fade(ON_SEND, ON_SEND + 6, 0, 1)),
        place('EmailFormMC_SavingMask', 'savingMaskMC', frames=(ON_SEND, SENDING_STOP), depth=3),
        place('EmailFormFailedCard', 'failedMC', frames=(ON_FAIL, FAIL_STOP), depth=2, y=-300,
              keys=fade(ON_FAIL, ON_FAIL + 8, 0, 1)),
        place('EmailFormThanksCard', 'thanksMC', frames=(ON_SUCCESS, SUCCESS_EXIT), depth=2,
              keys=fade(ON_SUCCESS, ON_SUCCESS + 10, 0, 1)
              + [key(SUCCESS_EXIT - 20, 'easeInCubic', alpha=1), key(SUCCESS_EXIT, alpha=0)]),
    ])


def backdrop():
    # Dims everything behind the form, also beyond the stage's sides on wide screens, and takes
    # the presses meant for what lies under it.
    return symbol('EmailFormBackground', art=[rect(-1500, -1000, 3000, 2000, fill='#00000080')])


def saving_mask():
    # Invisible and hit everywhere: it covers the form while a mail is on its way.
    return symbol('EmailFormMC_SavingMask', art=[rect(-1500, -1000, 3000, 2000)])


def sending_card():
    return symbol('EmailFormSendingCard', art=[
        rect(-290, -46, 580, 92, fill='#ffffff', stroke=BLUE, sw=4, radius=30),
        *icon('mail', -200, 0, 48),
        text('Sending…', -150, -40, 300, 80, 36, NAVY, font=FORM_FONT, bold=True),
    ])


def failed_card():
    return symbol('EmailFormFailedCard', art=[
        rect(-400, -46, 800, 92, fill='#ffe3e3', stroke='#c1121f', sw=4, radius=24),
        *icon('warning', -350, 0, 44),
        text('Could not send. Try again, or press Not now.', -320, -40, 700, 80, 28, '#9d0208', font=FORM_FONT,
             bold=True),
    ])


def thanks_card():
    return symbol('EmailFormThanksCard', art=[
        rect(-280, -110, 560, 220, fill='#ffffff', stroke='#2a9d8f', sw=8, radius=40),
        *icon('party', 0, -40, 80),
        text('Thank you!', -260, 20, 520, 70, 48, '#2a9d8f', font=FORM_FONT, bold=True),
    ])


# --- the form --------------------------------------------------------------------------------

def form():
    children = [
        place('EmailFormTarget', 'nameTargetMC', frames=(1, 1), depth=0, y=NAME_Y),
        place('EmailFormHint_Name', 'nameHintMC', frames=(1, 1), depth=1, y=NAME_Y),
        place('EmailFormMC_DatePicker', 'datePickerMC', frames=(1, 1), depth=2, y=PICKER_Y),
        place('EmailFormTarget', 'countryTargetMC', frames=(1, 1), depth=3, y=COUNTRY_Y),
        place('EmailFormHint_Country', 'countryHintMC', frames=(1, 1), depth=4, y=COUNTRY_Y),
        place('EmailFormTarget', 'emailTargetMC', frames=(1, 1), depth=5, y=EMAIL_Y),
        place('EmailFormHint_Email', 'emailHintMC', frames=(1, 1), depth=6, y=EMAIL_Y),
        place('EmailForm_CancelButton', 'cancelButtonMC', frames=(1, 1), depth=7, x=-150, y=BUTTONS_Y),
        place('EmailForm_SubmitButton', 'submitButtonMC', frames=(1, 1), depth=8, x=150, y=BUTTONS_Y),
        place('EmailFormMC_PrivacyPolicyLink', 'privacyPolicyButMC', frames=(1, 1), depth=9, y=PRIVACY_Y),
    ]
    return symbol('EmailFormMC', cls='EmailForm', children=children, art=[
        rect(-PANEL_W // 2, -PANEL_H // 2, PANEL_W, PANEL_H, fill='#ffffff', stroke=BLUE, sw=8, radius=40),
        *icon('mail', -250, -310, 56),
        text('Sign up', -200, -345, 400, 70, 50, NAVY, font=FORM_FONT, bold=True),
        *icon('pencil', 250, -310, 56),
        text('For a grown-up: tell us who is learning', -380, -282, 760, 36, 22, BLUE, font=FORM_FONT),
        text('Birthday', -200, BIRTHDAY_LABEL_Y - 18, 400, 36, 24, BLUE, font=FORM_FONT, bold=True),
    ])


def target():
    # The box a native field is laid over: the field is as wide as it and stands on its top edge.
    return symbol('EmailFormTarget', art=[
        rect(-FIELD_W // 2, -FIELD_H // 2, FIELD_W, FIELD_H, fill=FIELD_FILL, stroke=FIELD_EDGE, sw=3, radius=18)])


def hint(name, word):
    return symbol(name, art=[text(word, -FIELD_W // 2, -FIELD_H // 2, FIELD_W, FIELD_H, 30, HINT, font=FORM_FONT)])


def submit_button():
    # Frame 1 "disable": grey and flat; frame 2 "enable": green. The code chooses the frame.
    return symbol('EmailForm_SubmitButton', cls='VemTouchButton', frames=2, labels=[('disable', 1), ('enable', 2)], art=[
        rect(-120, -40, 240, 80, fill='#c9d1d9', stroke='#9aa5b1', sw=4, radius=30, frames=(1, 1)),
        text('Send', -110, -35, 220, 70, 36, '#7b8794', font=FORM_FONT, bold=True, frames=(1, 1)),
        rect(-120, -40, 240, 80, fill='#2a9d8f', stroke='#1d6f66', sw=4, radius=30, frames=(2, 2)),
        text('Send', -110, -35, 220, 70, 36, '#ffffff', font=FORM_FONT, bold=True, frames=(2, 2)),
    ])


def cancel_button():
    return symbol('EmailForm_CancelButton', cls='VemTouchButton', art=[
        rect(-120, -40, 240, 80, fill=BLUE, stroke=NAVY, sw=4, radius=30),
        text('Not now', -110, -35, 220, 70, 34, '#ffffff', font=FORM_FONT, bold=True),
    ])


def privacy_link():
    return symbol('EmailFormMC_PrivacyPolicyLink', cls='VemTouchButton', art=[
        text('Terms of use', -150, -18, 300, 36, 22, BLUE, font=FORM_FONT),
        rect(-70, 12, 140, 2, fill=BLUE),
    ], hit=[rect(-150, -20, 300, 40)])


# --- the birthday picker ---------------------------------------------------------------------

# Columns of the picker: (part, x, box width). The displays rest at y -27 (their top edge) and roll
# 80 below or 20 above it.
COLUMNS = [('date', -220, 130), ('month', 0, 230), ('year', 220, 160)]
DISPLAY_TOP, DISPLAY_H = -27, 54
ARROW_Y = 58


def picker():
    art, children = [], []
    depth = 0
    for part, x, w in COLUMNS:
        art.append(rect(x - w // 2, -34, w, 68, fill='#eef4f8', stroke=BLUE, sw=3, radius=16))
        shown, fake = ('monthMC', 'monthFakeMC') if part == 'month' else (part + 'TB', part + 'FakeTB')
        clip = 'EmailFormMC_Month' if part == 'month' else 'EmailFormMC_NumberTB'
        children.append(place(clip, fake, frames=(1, 1), depth=depth, x=x, y=DISPLAY_TOP))
        children.append(place(clip, shown, frames=(1, 1), depth=depth + 1, x=x, y=DISPLAY_TOP))
        children.append(place('EmailFormMC_ArrowButton', part + 'UpBut', frames=(1, 1), depth=depth + 2, x=x,
                              y=-ARROW_Y))
        children.append(place('EmailFormMC_ArrowButton', part + 'DownBut', frames=(1, 1), depth=depth + 3, x=x,
                              y=ARROW_Y, rotation=180))
        depth += 4
    return symbol('EmailFormMC_DatePicker', cls='EmailFormDatePicker', children=children, art=art)


def number_box():
    # A text set by code: the item gives the style and leaves the text to the code.
    return symbol('EmailFormMC_NumberTB', cls='TextBox', art=[
        text('', -70, 0, 140, DISPLAY_H, 38, NAVY, font=FORM_FONT, bold=True)])


def month_clip():
    return symbol('EmailFormMC_Month', frames=12, art=[
        text(name, -110, 0, 220, DISPLAY_H, 32, NAVY, font=FORM_FONT, bold=True, frames=(i + 1, i + 1))
        for i, name in enumerate(MONTHS)])


def arrow():
    return symbol('EmailFormMC_ArrowButton', cls='VemTouchButton', art=[
        polygon([-26, 10, 26, 10, 0, -16], fill=BLUE, stroke=NAVY, sw=2),
    ], hit=[rect(-40, -22, 80, 44)])


# --- the painting-sending overlay ------------------------------------------------------------

def overlay():
    flash = place('ColoringSnapshotFlash', 'flashMC', frames=(2, 12), depth=0, keys=fade(2, 12, 0.85, 0))

    def leaving(first, last):
        # Shown from its first frame, then fading out towards the exit.
        return [key(first, alpha=1), key(first + 60, 'easeInCubic', alpha=1), key(last, alpha=0)]

    labels = [('onSuccess', OVERLAY_SUCCESS), ('onFail', OVERLAY_FAIL)]
    return symbol('ColoringSnapshotFormMC', frames=OVERLAY_FAIL_EXIT, labels=labels, children=[
        flash,
        # The picture is taken while frame 1 shows: only the frame around the paper stands there
        # (the code fits it to the screen first), so the picture shows the painting and nothing of
        # the menus, the page or the banner, which comes in on frame 2.
        place('ColoringSnapshotPictureFrame', 'pictureFrameMC', frames=(1, 1), depth=3),
        place('ColoringSnapshotBanner', 'backgroundMC', frames=(2, OVERLAY_FAIL_EXIT), depth=1, x=BANNER_X, y=BANNER_Y,
              keys=[key(2, alpha=1)] + leaving(OVERLAY_SUCCESS, OVERLAY_SUCCESS_EXIT)
              + leaving(OVERLAY_FAIL, OVERLAY_FAIL_EXIT)),
        place('ColoringSnapshotSending', 'sendingMC', frames=(2, OVERLAY_WAIT), depth=2, x=BANNER_X, y=BANNER_Y),
        place('ColoringSnapshotSent', 'sentMC', frames=(OVERLAY_SUCCESS, OVERLAY_SUCCESS_EXIT), depth=2, x=BANNER_X, y=BANNER_Y,
              keys=leaving(OVERLAY_SUCCESS, OVERLAY_SUCCESS_EXIT)),
        place('ColoringSnapshotFailed', 'failedMC', frames=(OVERLAY_FAIL, OVERLAY_FAIL_EXIT), depth=2, x=BANNER_X, y=BANNER_Y,
              keys=leaving(OVERLAY_FAIL, OVERLAY_FAIL_EXIT)),
    ])


# The banner stands at the top, between the menus' buttons on every screen shape: the stage's
# x 463..783, clear of the Next button on the left and of the leave button on the right from 5:4
# to 21:9.
BANNER_X, BANNER_Y = 111, -326


def banner():
    return symbol('ColoringSnapshotBanner', art=[
        rect(-160, -40, 320, 80, fill='#ffffff', stroke='#2a9d8f', sw=5, radius=30),
        *icon('camera', -122, 0, 44),
    ])


def banner_text(name, words, color):
    return symbol(name, art=[text(words, -96, -36, 252, 72, 21, color, font=FORM_FONT, bold=True)])


def picture_frame():
    """A mat with a hole where the coloring page's paper stands, in the page's own units (the
    stage centre at 0, 0), framed in the paper roll's wood."""
    left, top, right, bottom = coloring_content.paper_rect()
    left, right, top, bottom = left - 512, right - 512, top - 384, bottom - 384
    far = 3000
    mat = '#fdf6e3'
    return symbol('ColoringSnapshotPictureFrame', art=[
        rect(-far, -far, 2 * far, far + top, fill=mat),
        rect(-far, bottom, 2 * far, far, fill=mat),
        rect(-far, top, far + left, bottom - top, fill=mat),
        rect(right, top, far, bottom - top, fill=mat),
        rect(left - 6, top - 6, right - left + 12, bottom - top + 12, stroke='#b08a54', sw=12, radius=6),
    ])


def flash_symbol():
    return symbol('ColoringSnapshotFlash', art=[rect(-1500, -1000, 3000, 2000, fill='#ffffff')])


def symbols():
    return [
        container(), backdrop(), saving_mask(), sending_card(), failed_card(), thanks_card(),
        form(), target(), hint('EmailFormHint_Name', 'name'), hint('EmailFormHint_Country', 'country'),
        hint('EmailFormHint_Email', 'email'), submit_button(), cancel_button(), privacy_link(),
        picker(), number_box(), month_clip(), arrow(),
        overlay(), banner(), picture_frame(), flash_symbol(),
        banner_text('ColoringSnapshotSending', 'Sending your painting…', '#2a9d8f'),
        banner_text('ColoringSnapshotSent', 'Your painting is sent!', '#2a9d8f'),
        banner_text('ColoringSnapshotFailed', 'It could not be sent.', '#c1121f'),
    ]


def main():
    write('Forms.json', symbols())


if __name__ == '__main__':
    main()
