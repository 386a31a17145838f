/*
 * Checks the exact wording of the offline templates in German, French, Spanish, Portuguese and
 * Italian, which share one builder, templateCopyEuropean. The table rows go through makeCopy by
 * way of expectCase and cover the three tones with and without a label, plus the secure field and
 * the manual note. The last test calls the shared builder directly with a language outside these
 * five, to pin down which table it falls back to.
 */
#include "TemplateTestSupport.h"

namespace veltrana::test {
namespace {

using enum ModifierKey;
// German titles start with a capital verb, while the sop detail repeats it in lower case after a
// colon: "In Finder (Dokumente): doppelklicke auf …". The social detail does not follow the kind
// of click: a right click changes the title to "Rechtsklicke", but the detail still ends in
// "klicken". Held keys wrap around the symbols, as in "Halte ⇧+⌃ gedrückt und", with the symbols
// in the order the row lists them.
constexpr auto de = CopyLanguage::de;
// The French guillemets enclose the label with a space on each side, and a space also stands
// before the colon, as in "Étape 2 :". The comparison is exact, so replacing these ordinary spaces
// with no-break spaces would fail the rows even though the text looks the same on screen. The bug
// tone uses straight quotes around the label, as it does in the other four languages, while sop
// and social use the quotes of the language.
constexpr auto fr = CopyLanguage::fr;
// The held-key prefix is put before a finished verb phrase, whose capital stays: "Mantén ⇧ y "
// followed by "Haz clic en". The detail has the verb in lower case because it follows "En Notas
// (Inicio), ", and it leaves the held keys out. So a change to the verb needs both forms updated.
constexpr auto es = CopyLanguage::es;
// Each bug fallback is applied on its own. PtBugLabelFallbacks has a role but neither bundle nor
// window, so the title shows AXTextField while the detail says "(unknown)" and "Janela: Main".
// Without a label the bug title ends at the role, and the detail refers to the zoom in place of
// the window.
constexpr auto pt = CopyLanguage::pt;
// Without a label, the bug title is just the app, the verb and the role or UIElement. The English,
// Japanese and Korean templates add a word for "highlighted" there, so rows cannot simply be
// translated from one table to the other. ItSocialLabel shows the step number passed straight
// through: 8 gives "Passaggio 8:".
constexpr auto it = CopyLanguage::it;

// A suite of its own, so these languages can be run alone with a test filter. Row names must be
// unique within it and made of letters, digits and underscores, because caseName returns them as
// test names.
class EuropeanTemplates : public ::testing::TestWithParam<TemplateCase> {};

// As in the other languages, the note has the last word: DeNote marks the field as secure and is a
// manual note as well, and the note text is expected. FrSecure is a social row, yet "Étape 1 :" is
// absent, since the secure wording ignores both tone and step.
TEST_P(EuropeanTemplates, WriteTheExpectedTexts) {
    // A fresh provider is built for each row, so no row depends on another or on the order they
    // run in.
    expectCase(GetParam());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, EuropeanTemplates, ::testing::Values(
    // German
    TemplateCase{"DeSopDoubleClickLabel", de, sop, 1,
        Click("Finder").label("Speichern").window("Dokumente").kind(twice),
        "Doppelklicke auf „Speichern“", "In Finder (Dokumente): doppelklicke auf „Speichern“."},
    TemplateCase{"DeSocialDetailAlwaysSaysKlicken", de, social, 2,
        Click("Finder").label("Speichern").kind(right),
        "Schritt 2: Rechtsklicke auf „Speichern“", "In Finder einfach direkt auf „Speichern“ im roten Rahmen klicken!"},
    TemplateCase{"DeSopNoLabel", de, sop, 1,
        Click("Finder").keys({command}),
        "Halte ⌘ gedrückt und Klicke auf den markierten Bereich in Finder",
        "Folge der roten Markierung in Finder, um fortzufahren."},
    TemplateCase{"DeSocialNoLabel", de, social, 1,
        Click("Finder"),
        "Schritt 1: Klicke auf die markierte Stelle in Finder", "Folge der vergrößerten Lupe in Finder."},
    TemplateCase{"DeBugLabel", de, bug, 1,
        Click("Finder").label("Speichern").role("AXButton").bundle("com.apple.finder").window("Dokumente"),
        "[Finder] Klicke auf AXButton \"Speichern\"", "App: Finder (com.apple.finder), Fenster: Dokumente."},
    TemplateCase{"DeBugNoLabelFallbacks", de, bug, 1,
        Click("Finder").keys({shift, control}),
        "[Finder] Halte ⇧+⌃ gedrückt und Klicke auf UIElement",
        "App: Finder (unknown), siehe Zoom-Ausschnitt für den UI-Zustand."},
    TemplateCase{"DeSecure", de, bug, 1,
        Click("Finder").secure(),
        "Passwort in Finder eingeben",
        "Klicke auf das Passwortfeld in Finder. Veltrana hat diesen sensiblen Bereich automatisch geschwärzt."},
    TemplateCase{"DeNote", de, sop, 1,
        Click("Finder").secure().kind(note),
        "Zusätzlicher Hinweis", "Ergänze hier Voraussetzungen, Kontext oder wichtige Hinweise für diesen Schritt."},

    // French: ordinary spaces inside the guillemets and before colons and exclamation marks
    TemplateCase{"FrSocialLabelStepTwo", fr, social, 2,
        Click("Finder").label("Enregistrer"),
        "Étape 2 : Cliquez sur « Enregistrer »", "Dans Finder, cliquez sur « Enregistrer » directement dans le cadre rouge !"},
    TemplateCase{"FrSopLabelHoldRightClick", fr, sop, 1,
        Click("Finder").label("Enregistrer").window("Documents").keys({shift}).kind(right),
        "Maintenez ⇧ et Faites un clic droit sur « Enregistrer »",
        "Dans Finder (Documents), faites un clic droit sur « Enregistrer »."},
    TemplateCase{"FrSopNoLabel", fr, sop, 1,
        Click("Finder"),
        "Cliquez sur la zone mise en évidence dans Finder", "Suivez le repère rouge dans Finder pour continuer."},
    TemplateCase{"FrSocialNoLabel", fr, social, 3,
        Click("Finder").kind(twice),
        "Étape 3 : Double-cliquez sur l'endroit indiqué dans Finder", "Suivez la loupe d'agrandissement dans Finder."},
    TemplateCase{"FrBugLabelFallbacks", fr, bug, 1,
        Click("Finder").label("Enregistrer"),
        "[Finder] Cliquez sur UIElement \"Enregistrer\"", "App : Finder (unknown), Fenêtre : Main."},
    TemplateCase{"FrBugNoLabel", fr, bug, 1,
        Click("Finder").role("AXButton"),
        "[Finder] Cliquez sur AXButton", "App : Finder (unknown), voir le zoom pour l'état de l'interface."},
    TemplateCase{"FrSecure", fr, social, 1,
        Click("Finder").secure(),
        "Saisir le mot de passe dans Finder",
        "Cliquez sur le champ de mot de passe dans Finder. Veltrana a automatiquement masqué cette zone sensible."},
    TemplateCase{"FrNote", fr, bug, 1,
        Click("Finder").kind(note),
        "Note complémentaire", "Ajoutez ici le contexte, les prérequis ou les conseils pour cette étape."},

    // Spanish
    TemplateCase{"EsSopNoLabelVerbKeepsCapital", es, sop, 1,
        Click("Notas").keys({shift}),
        "Mantén ⇧ y Haz clic en el área resaltada en Notas", "Sigue el marcador rojo en Notas para continuar."},
    TemplateCase{"EsSopLabel", es, sop, 1,
        Click("Notas").label("Guardar").window("Inicio").kind(twice),
        "Haz doble clic en «Guardar»", "En Notas (Inicio), haz doble clic en «Guardar»."},
    TemplateCase{"EsSocialLabel", es, social, 4,
        Click("Notas").label("Guardar").kind(right),
        "Paso 4: Haz clic derecho en «Guardar»", "En Notas, haz clic derecho en «Guardar» justo dentro del marco rojo."},
    TemplateCase{"EsSocialNoLabel", es, social, 4,
        Click("Notas"),
        "Paso 4: Haz clic en el punto marcado en Notas", "Sigue la lupa de aumento dentro de Notas."},
    TemplateCase{"EsBugLabel", es, bug, 1,
        Click("Notas").label("Guardar").role("AXButton").bundle("com.apple.Notes").window("Inicio").keys({command, option}),
        "[Notas] Mantén ⌘+⌥ y Haz clic en AXButton \"Guardar\"", "App: Notas (com.apple.Notes), Ventana: Inicio."},
    TemplateCase{"EsBugNoLabelFallbacks", es, bug, 1,
        Click("Notas"),
        "[Notas] Haz clic en UIElement", "App: Notas (unknown), consulta el zoom para ver el estado de la interfaz."},
    TemplateCase{"EsSecure", es, sop, 1,
        Click("Notas").secure(),
        "Introducir credenciales en Notas",
        "Haz clic en el campo de contraseña en Notas. Veltrana ocultó automáticamente esta zona sensible."},
    TemplateCase{"EsNote", es, social, 1,
        Click("Notas").kind(note),
        "Nota adicional", "Agrega aquí contexto, requisitos previos o consejos para este paso."},

    // Portuguese
    TemplateCase{"PtSopLabel", pt, sop, 1,
        Click("Notas").label("Salvar").window("Início").keys({control}),
        "Segure ⌃ e Clique em “Salvar”", "Em Notas (Início), clique em “Salvar”."},
    TemplateCase{"PtSopNoLabel", pt, sop, 1,
        Click("Notas").kind(right),
        "Clique com o botão direito em a área destacada em Notas", "Siga o marcador vermelho em Notas para continuar."},
    TemplateCase{"PtSocialLabel", pt, social, 6,
        Click("Notas").label("Salvar").kind(twice),
        "Passo 6: Clique duas vezes em “Salvar”", "Em Notas, clique duas vezes em “Salvar” bem dentro do destaque vermelho!"},
    TemplateCase{"PtSocialNoLabel", pt, social, 6,
        Click("Notas"),
        "Passo 6: Clique em o ponto marcado em Notas", "Siga a lupa ampliada dentro de Notas."},
    TemplateCase{"PtBugLabelFallbacks", pt, bug, 1,
        Click("Notas").label("Salvar").role("AXTextField"),
        "[Notas] Clique em AXTextField \"Salvar\"", "App: Notas (unknown), Janela: Main."},
    TemplateCase{"PtBugNoLabel", pt, bug, 1,
        Click("Notas"),
        "[Notas] Clique em UIElement", "App: Notas (unknown), veja o zoom para o estado da interface."},
    TemplateCase{"PtSecure", pt, bug, 1,
        Click("Notas").secure(),
        "Inserir credenciais em Notas",
        "Clique no campo de senha em Notas. O Veltrana ocultou automaticamente esta área sensível."},
    TemplateCase{"PtNote", pt, sop, 1,
        Click("Notas").kind(note),
        "Nota adicional", "Adicione contexto, pré-requisitos ou dicas para este passo."},

    // Italian
    TemplateCase{"ItSopLabel", it, sop, 1,
        Click("Note").label("Salva").window("Home"),
        "Fai clic su «Salva»", "In Note (Home), fai clic su «Salva»."},
    TemplateCase{"ItSopNoLabel", it, sop, 1,
        Click("Note").keys({command}).kind(twice),
        "Tieni premuto ⌘ e Fai doppio clic su l'area evidenziata in Note",
        "Segui l'evidenziazione rossa in Note per procedere."},
    TemplateCase{"ItSocialLabel", it, social, 8,
        Click("Note").label("Salva").kind(right),
        "Passaggio 8: Fai clic destro su «Salva»", "In Note, fai clic destro su «Salva» direttamente dentro il riquadro rosso!"},
    TemplateCase{"ItSocialNoLabel", it, social, 8,
        Click("Note"),
        "Passaggio 8: Fai clic su il punto indicato in Note", "Segui la lente di ingrandimento in Note."},
    TemplateCase{"ItBugLabel", it, bug, 1,
        Click("Note").label("Salva").role("AXButton").bundle("it.example.note").window("Home"),
        "[Note] Fai clic su AXButton \"Salva\"", "App: Note (it.example.note), Finestra: Home."},
    TemplateCase{"ItBugNoLabel", it, bug, 1,
        Click("Note"),
        "[Note] Fai clic su UIElement", "App: Note (unknown), vedi lo zoom per lo stato dell'interfaccia."},
    TemplateCase{"ItSecure", it, social, 1,
        Click("Note").secure(),
        "Inserisci le credenziali in Note",
        "Fai clic sul campo password in Note. Veltrana ha oscurato automaticamente quest'area sensibile."},
    TemplateCase{"ItNote", it, sop, 1,
        Click("Note").kind(note),
        "Nota aggiuntiva", "Aggiungi contesto, prerequisiti o suggerimenti per questo passaggio."}
), caseName);
// clang-format on

TEST(EuropeanBuilder, AnyOtherLanguageUsesTheItalianTable) {
    // The builder is called on the class below and so has no provider to draw on; this one is made
    // just to supply the sanitizer with the standard patterns.
    const auto provider = standardProvider();
    // This has to be a copy. The Click is a temporary that dies at the end of the statement, and
    // since label() returns a plain reference, binding a reference to its context would leave it
    // dangling.
    const ClickContext context = Click("Note").label("Salva").context;
    // English is passed on purpose. Through makeCopy the same click would get the English wording,
    // 'Click the "Salva" control', so the fallback inside the shared builder can be reached only
    // by calling it directly.
    const GeneratedStepCopy copy = TemplateCopyProvider::templateCopyEuropean(
        context, 1, CopyTone::sop, CopyLanguage::en, provider.sanitizer);
    // This is the title that ItSopLabel expects for Italian. If a new language is sent to this
    // builder without a table of its own, it will come out in Italian and raise no error.
    EXPECT_EQ(copy.title, QString::fromUtf8("Fai clic su «Salva»"));
}

}  // namespace
}  // namespace veltrana::test
