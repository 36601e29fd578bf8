"""Every character animation."""

from poses import STAND, arm, arms, gesture, head, hips, leg, legs, record, spine, through, wave

FOOTFALLS = (0.25, 0.75)

CROUCH = hips(-0.17, 8) | spine(20) | head(-12) | legs(58, 98, 10) | arms(-25, 30, 25)
STRETCH = hips(0.04) | spine(-6) | head(-10) | legs(-6, 8) | arms(20, 120, 10)
TUCK = spine(10) | leg("L", 65, 90) | leg("R", 15, 65) | arms(15, 85, 30)
SEATED = hips(-0.37, -6) | legs(80, 6, 12) | arms(-18, 26, 5)
LYING = hips(-0.24, -84) | head(16) | legs(0, 6, 8)


def idle(t):
    breath = wave(t)
    return (hips(0.008 * breath - 0.008) | spine(1.5 * breath) | head(-4 + 2 * wave(t, 1, 0.2), 0, 2 * wave(t, 1, 0.4))
            | arms(0, 15 + 2.5 * breath, 14))


def stride(t, swing, knee, bounce, lean, elbow):
    """Two steps; the left foot lands a quarter of the way through."""
    beat, passing = wave(t), wave(t, 1, 0.25)
    return (hips(bounce * wave(t, 2, 0.25) - 0.01, 0, 7 * beat, 2.5 * passing) | spine(lean, -14 * beat, -2 * passing)
            | head(-lean * 0.8 - 3 + 2 * wave(t, 2), 6 * beat)
            | leg("L", swing * beat + knee * 0.15, 6 + knee * max(0, wave(t, 1, 0.33)))
            | leg("R", -swing * beat + knee * 0.15, 6 + knee * max(0, -wave(t, 1, 0.33)))
            | arm("L", -swing * beat, 16, elbow) | arm("R", swing * beat, 16, elbow))


def walk(t):
    return stride(t, swing=34, knee=48, bounce=0.028, lean=4, elbow=26)


def run(t):
    return stride(t, swing=52, knee=90, bounce=-0.05, lean=14, elbow=75)


def walk_up(t):
    return stride(t, swing=36, knee=72, bounce=0.03, lean=17, elbow=55)


def walk_down(t):
    return stride(t, swing=28, knee=36, bounce=0.035, lean=-7, elbow=18)


def strafe(direction):
    def motion(t):
        spread, lift = 12 + 14 * wave(t), direction * wave(t, 1, 0.25)
        return (hips(0.025 * wave(t, 2, 0.25) - 0.02, tilt=-4 * direction) | arms(10, 24 + 6 * wave(t), 45)
                | leg("L", 22 * max(0, -lift), 44 * max(0, -lift), spread)
                | leg("R", 22 * max(0, lift), 44 * max(0, lift), spread))

    return motion


def fall(t):
    flail = wave(t)
    return (spine(-5) | head(10) | arm("L", 18 * flail, 112, 20) | arm("R", -18 * flail, 112, 20)
            | leg("L", 18 + 22 * flail, 40, 10) | leg("R", 18 - 22 * flail, 40, 10))


def glide(t):
    sway = wave(t)
    return (hips(0, 12, 0, 3 * sway) | head(-16) | arms(10, 132, 12)
            | leg("L", -8 + 12 * sway, 30, 5) | leg("R", -8 - 12 * sway, 30, 5))


def tread_water(t):
    return (hips(0.12 + 0.04 * wave(t), 8) | head(-12) | arms(20, 75, 20, 25 * wave(t))
            | leg("L", 25 + 22 * wave(t), 55) | leg("R", 25 - 22 * wave(t), 55))


def swim(t):
    return (hips(0.3 + 0.03 * wave(t), 58, ahead=-0.2) | head(-52)
            | arms(75 + 55 * wave(t), 42 - 28 * wave(t, 1, 0.25), 35 + 25 * wave(t, 1, 0.25))
            | leg("L", 24 * wave(t, 2), 22) | leg("R", -24 * wave(t, 2), 22))


def carry(t):
    """Thumbs under the shoulder straps, leaning into the load."""
    return spine(9 + wave(t)) | head(-11) | arms(22, 16, 118 + 3 * wave(t), 24)


def carry_in_front(t):
    return spine(-3) | arms(62 + 2 * wave(t), 6, 26)


def stunned(t):
    return (hips(-0.03) | spine(8 * wave(t), 0, 8 * wave(t, 1, 0.25))
            | head(12 * wave(t, 1, -0.1), 0, 12 * wave(t, 1, 0.15)) | legs(14, 28, 8) | arms(0, 24, 4))


def push(t):
    return walk_up(t) | spine(24) | head(-24) | arms(100, 10, 22)


def climb(t):
    reach = wave(t)
    return (head(-20) | arm("L", 115 + 28 * reach, 24, 30) | arm("R", 115 - 28 * reach, 24, 30)
            | leg("L", 45 - 30 * reach, 65 - 35 * reach) | leg("R", 45 + 30 * reach, 65 + 35 * reach))


def sit(t):
    return SEATED | spine(2 * wave(t)) | head(-6, 8 * wave(t, 1, 0.3))


def sleep(t):
    return LYING | spine(2.5 * wave(t)) | head(16, 22) | arms(20, 12, 85 + 4 * wave(t), 50)


def bathe(t):
    return SEATED | spine(-10) | head(-14, 0, 6 * wave(t)) | arms(-15, 78, 30)


def tired(t):
    return hips(-0.04) | spine(30 + 4 * wave(t, 2)) | head(-6) | legs(18, 34, 6) | arms(30, 14, 10)


def sweep(t):
    return spine(14, 24 * wave(t)) | head(4, -12 * wave(t)) | arm("L", 45, 5, 45, 40) | arm("R", 32, 5, 25, 25)


def drink(_):
    return spine(-8) | head(-24) | arm("R", 88, 10, 85, 28)


def startled(height, spread):
    return gesture(lambda t: hips(height * max(0, wave(t, 1, -0.08))) | spine(-10) | head(-12) | arms(25, spread, 45))


def point(_):
    return spine(0, -12) | head(-16, 10) | arm("R", 118, 22, 0) | arm("L", -10, 35, 60, 40)


def shrug(t):
    return head(0, 0, 14 * wave(t, 0.5)) | arms(5, 24, 88, -42)


def scratch_head(t):
    return head(6, 0, 12) | arm("R", 70, 75, 80 + 14 * wave(t, 4))


def talk(left, right):
    """`left` and `right` say how much each hand joins in."""
    return gesture(lambda t: head(-4 + 6 * wave(t, 3), 8 * wave(t))
                   | arm("L", 20 * left, 16, 12 + left * (62 + 20 * wave(t, 2)), -18 * left)
                   | arm("R", 20 * right, 16, 12 + right * (62 + 20 * wave(t, 2, 0.3)), -18 * right))


def cheer(t):
    hop = abs(wave(t, 1.5))
    return hips(0.24 * hop) | head(-14) | arms(15, 105 + 26 * hop, 12) | legs(14 * hop, 50 * hop, 8)


def pump_fist(t):
    return (hips(0.04 * abs(wave(t, 1.5))) | spine(-5, 0, 8) | head(-12)
            | arm("R", 25, 118 + 14 * wave(t, 3), 35 - 30 * wave(t, 3)) | arm("L", -10, 35, 70, 40))


def clap(height, beats):
    return gesture(lambda t: head(-6) | arms(height, 0, 38, 26 + 20 * wave(t, beats)))


def wave_hand(t):
    return spine(0, 0, 6) | head(-8, 0, 8) | arm("R", 15, 115 + 20 * wave(t, 3), 18)


def wave_hands(t):
    return spine(0, 0, 7 * wave(t, 3)) | head(-10) | arms(15, 112 + 18 * wave(t, 3), 14)


def cower(t):
    return hips(-0.06) | spine(-10, 4 * wave(t, 7)) | head(12) | legs(26, 50) | arms(70, 20, 95, 22)


def bow(_):
    return spine(28) | head(14) | arms(32, 4, 80, 42)


def ponder(t):
    return head(8, 10 * wave(t), -10) | arm("R", 52, 4, 108, 36) | arm("L", 24, 4, 78, 62)


def _locomotion():
    gaits = [("Walk", 0.7, walk), ("Run", 0.56, run), ("WalkSlopeUp", 0.7, walk_up), ("WalkSlopeDown", 0.7, walk_down),
             ("StrafeLeft", 0.7, strafe(-1)), ("StrafeRight", 0.7, strafe(1)), ("Push", 1.0, push),
             ("SwimMove", 1.0, swim)]
    return [record(*gait, loops=True, steps=FOOTFALLS) for gait in gaits]


def _loops():
    stoop = hips(-0.08) | legs(32, 62, 10) | arm("L", 50, 10, 30)
    raised = stoop | spine(4, 14) | arm("R", 125, 28, 55)
    struck = stoop | spine(24, -10) | head(6) | arm("R", 48, 12, 8)
    loops = [("Idle", 2.4, idle), ("Fall", 0.5, fall), ("Glide", 1.6, glide), ("SwimIdle", 1.4, tread_water),
             ("Carry", 1.5, carry), ("CarryFront", 1.5, carry_in_front), ("Stunned", 1.2, stunned),
             ("Climb", 0.9, climb), ("Sit", 3.0, sit), ("Sleep", 3.0, sleep), ("Bathe", 3.0, bathe),
             ("Tired", 1.6, tired), ("Sweep", 0.9, sweep),
             ("Repair", 0.55, through((0, struck), (0.65, raised), (0.88, struck), (1, struck))),
             ("Hold", 1.5, lambda t: spine(4 + wave(t), 12) | arms(35, 18, 80))]
    return [record(*loop, loops=True) for loop in loops]


def _one_shots():
    flinch = hips(-0.03, ahead=-0.06) | spine(-20) | head(-16) | arms(35, 42, 40)
    reach = CROUCH | spine(42) | arm("R", 72, 8, 5)
    wind_up, follow = spine(-8, 28) | arm("R", 140, 45, 70), spine(14, -24) | arm("R", 65, 8, 5)
    fallen = LYING | arms(0, 75, 10)
    moves = [("JumpUp", 0.5, through((0, CROUCH), (0.25, STRETCH), (0.65, TUCK), (1, STAND))),
             ("JumpDown", 0.5, through((0, CROUCH), (0.25, STRETCH), (0.6, TUCK), (1, fall(0)))),
             ("FallRecover", 0.5, through((0, fall(0)), (0.2, CROUCH), (0.4, CROUCH), (1, STAND))),
             ("Hurt", 0.4, through((0, STAND), (0.25, flinch), (1, STAND))),
             ("Die", 0.9, through((0, STAND), (0.25, flinch), (0.7, fallen), (1, fallen))),
             ("Spawn", 0.8, through((0, CROUCH), (0.4, STRETCH | hips(0.3)), (0.7, CROUCH), (1, STAND))),
             ("StandUp", 0.7, through((0, SEATED), (0.5, CROUCH), (1, STAND))),
             ("ClimbEnd", 0.6, through((0, climb(0)), (0.5, CROUCH), (1, STAND))),
             ("PickUp", 0.6, through((0, STAND), (0.45, reach), (1, STAND))),
             ("Throw", 0.6, through((0, STAND), (0.35, wind_up), (0.55, follow), (1, STAND))),
             ("Roll", 0.6, lambda t: gesture(lambda _: CROUCH | head(30))(t) | {"Hips": (360 * t, 0, 0)}),
             ("Spin", 0.6, lambda t: gesture(lambda _: arms(0, 85, 0))(t) | hips(turn=360 * t)),
             ("Drink", 1.5, gesture(drink))]
    return [record(*move) for move in moves]


def _emotes():
    emotes = {"Exclamation01": startled(0.16, 60), "Exclamation02": startled(0.3, 118), "Exclamation03": gesture(point),
              "Question01": gesture(shrug), "Question02": gesture(scratch_head),
              "Talk01": talk(0, 1), "Talk02": talk(1, 0), "Talk03": talk(1, 1),
              "Cheer01": gesture(cheer), "Cheer02": gesture(pump_fist), "Clap01": clap(45, 5), "Clap02": clap(72, 6),
              "HandWave01": gesture(wave_hand), "HandWave02": gesture(wave_hands), "Horror01": gesture(cower),
              "Thankful01": gesture(bow), "Thinking01": gesture(ponder)}
    return [record(name, 1.5, motion) for name, motion in emotes.items()]


def all_clips():
    return _locomotion() + _loops() + _one_shots() + _emotes()
