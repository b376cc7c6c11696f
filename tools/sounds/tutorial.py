"""The television's voice-over: one clip for each language, one line for each slide."""

import subprocess
from array import array
from functools import partial

from catalogue import add
from dsp import RATE, count, lowpass, mix, tidy
from interface import note

SLIDE_SECONDS = 6.0
LEAD_SECONDS = 0.35
WORDS_PER_MINUTE = range(150, 230, 10)

# language: (espeak-ng voice, lines)
SCRIPTS = {
    "english": ("en-us", [
        "Drag an item from the list into the room.",
        "Hold anything to move it or throw it.",
        "Turn it with a second finger, or the mouse wheel.",
        "Pinch or scroll to zoom.",
        "Double-tap an item to open its settings.",
        "Pick up a weapon in the room, then let go of it at a character's hand.",
        "With the lightning tool, tap T N T to blow it up.",
    ]),
    "russian": ("ru", [
        "Перетащите предмет из списка в комнату.",
        "Держите предмет, чтобы двигать или бросать его.",
        "Вращайте его вторым пальцем или колесом мыши.",
        "Меняйте масштаб двумя пальцами или колесом.",
        "Нажмите на предмет дважды, чтобы открыть настройки.",
        "Возьмите оружие в комнате и отпустите его у руки персонажа.",
        "Выберите молнию и нажмите на динамит, чтобы взорвать его.",
    ]),
    "indonesian": ("id", [
        "Seret benda dari daftar ke dalam ruangan.",
        "Tahan benda untuk memindahkan atau melemparnya.",
        "Putar dengan jari kedua atau roda tetikus.",
        "Cubit atau gulir untuk memperbesar.",
        "Ketuk benda dua kali untuk membuka pengaturannya.",
        "Ambil senjata di ruangan, lalu lepaskan di tangan karakter.",
        "Pilih alat petir, lalu ketuk T N T untuk meledakkannya.",
    ]),
    "hindi": ("hi", [
        "सूची से कोई चीज़ कमरे में खींचें।",
        "हिलाने या फेंकने के लिए चीज़ को पकड़ें।",
        "दूसरी उंगली या माउस व्हील से घुमाएँ।",
        "दो उंगलियों या व्हील से ज़ूम करें।",
        "सेटिंग खोलने के लिए चीज़ पर दो बार टैप करें।",
        "कमरे में पड़ा हथियार उठाएँ, फिर किरदार के हाथ पर छोड़ें।",
        "बिजली वाला टूल चुनें, फिर टी एन टी पर टैप करके उड़ाएँ।",
    ]),
    "spanish": ("es", [
        "Arrastra un objeto de la lista a la sala.",
        "Sujeta un objeto para moverlo o lanzarlo.",
        "Gíralo con otro dedo o con la rueda del ratón.",
        "Pellizca o usa la rueda para acercar.",
        "Toca dos veces un objeto para abrir sus ajustes.",
        "Toma un arma de la sala y suéltala en la mano de un personaje.",
        "Elige el rayo y toca el T N T para hacerlo estallar.",
    ]),
    "turkish": ("tr", [
        "Listeden bir eşyayı odaya sürükle.",
        "Taşımak veya fırlatmak için eşyayı tut.",
        "İkinci parmakla veya fare tekerleğiyle döndür.",
        "İki parmakla veya tekerlekle yakınlaştır.",
        "Ayarlarını açmak için eşyaya iki kez dokun.",
        "Odadan bir silah al, sonra onu bir karakterin eline bırak.",
        "Şimşek aracını seç, sonra patlatmak için T N T'ye dokun.",
    ]),
}


def speak(voice, line):
    """Speaks as slowly as the slide allows."""
    for speed in WORDS_PER_MINUTE:
        wave = subprocess.check_output(["espeak-ng", "-v", voice, "-s", str(speed), "-a", "70", "--stdout", line])
        raw = subprocess.check_output(["sox", "-R", "-V1", "-t", "wav", "-", "-t", "f32", "-r", str(RATE), "-"],
                                      input=wave)
        speech = tidy(lowpass(list(array("f", raw)), 6000))
        if len(speech) < count(SLIDE_SECONDS - 2 * LEAD_SECONDS):
            return speech
    raise ValueError(f"too long for a slide: {line}")


def narrate(voice, lines):
    layers = [(0, [0.0] * count(SLIDE_SECONDS * len(lines)))]
    for slide, line in enumerate(lines):
        layers.append((0.25, tidy(note(659)), slide * SLIDE_SECONDS))
        layers.append((1, speak(voice, line), slide * SLIDE_SECONDS + LEAD_SECONDS))
    return mix(*layers)


for language, script in SCRIPTS.items():
    add(f"tutorial/{language}", partial(narrate, *script), peak=0.65, exact=True)
