// The German, French, Spanish, Portuguese and Italian builder of
// TemplateCopyProvider: the English logic over one table of texts per language.

#include "IntelligenceEngine/TemplateCopyProvider.h"
#include "IntelligenceEngine/TemplatePlaceholders.h"

namespace veltrana {

namespace {

using EuropeanStrings = TemplateCopyProvider::EuropeanStrings;

// The patterns name their parameters after the placeholders of the pattern
// tables (APP, VERB, LABEL, ...) so each one reads as written there.

// clang-format off
const EuropeanStrings kGerman{
    .noteTitle = "Zusätzlicher Hinweis",
    .noteDetail = "Ergänze hier Voraussetzungen, Kontext oder wichtige Hinweise für diesen Schritt.",
    .secureTitle = [](const QString& APP) -> QString { return "Passwort in " + APP + " eingeben"; },
    .secureDetail = [](const QString& APP) -> QString { return "Klicke auf das Passwortfeld in " + APP + ". Veltrana hat diesen sensiblen Bereich automatisch geschwärzt."; },
    .click = "Klicke auf",
    .rightClick = "Rechtsklicke auf",
    .doubleClick = "Doppelklicke auf",
    .holdPrefix = [](const QString& KEYS) -> QString { return "Halte " + KEYS + " gedrückt und "; },
    .sopTitleTarget = [](const QString& HOLD, const QString& VERB, const QString& LABEL) -> QString { return HOLD + VERB + " „" + LABEL + "“"; },
    .sopDetailTarget = [](const QString& APP, const QString& WINDOWPART, const QString& VERBLOW, const QString& LABEL) -> QString { return "In " + APP + WINDOWPART + ": " + VERBLOW + " „" + LABEL + "“."; },
    .sopTitleArea = [](const QString& HOLD, const QString& VERB, const QString& APP) -> QString { return HOLD + VERB + " den markierten Bereich in " + APP; },
    .sopDetailArea = [](const QString& APP) -> QString { return "Folge der roten Markierung in " + APP + ", um fortzufahren."; },
    .socialTitleTarget = [](std::int64_t N, const QString& VERB, const QString& LABEL) -> QString { return "Schritt " + QString::number(N) + ": " + VERB + " „" + LABEL + "“"; },
    // This sentence always says "klicken"; the verb of the click is not used.
    .socialDetailTarget = [](const QString& APP, const QString&, const QString& LABEL) -> QString { return "In " + APP + " einfach direkt auf „" + LABEL + "“ im roten Rahmen klicken!"; },
    .socialTitleArea = [](std::int64_t N, const QString& VERB, const QString& APP) -> QString { return "Schritt " + QString::number(N) + ": " + VERB + " die markierte Stelle in " + APP; },
    .socialDetailArea = [](const QString& APP) -> QString { return "Folge der vergrößerten Lupe in " + APP + "."; },
    .bugDetailTarget = [](const QString& APP, const QString& BUNDLE, const QString& WINDOWNAME) -> QString { return "App: " + APP + " (" + BUNDLE + "), Fenster: " + WINDOWNAME + "."; },
    .bugDetailArea = [](const QString& APP, const QString& BUNDLE) -> QString { return "App: " + APP + " (" + BUNDLE + "), siehe Zoom-Ausschnitt für den UI-Zustand."; },
};

// Every space here is an ordinary space, also inside the guillemets and before colons and exclamation marks.
const EuropeanStrings kFrench{
    .noteTitle = "Note complémentaire",
    .noteDetail = "Ajoutez ici le contexte, les prérequis ou les conseils pour cette étape.",
    .secureTitle = [](const QString& APP) -> QString { return "Saisir le mot de passe dans " + APP; },
    .secureDetail = [](const QString& APP) -> QString { return "Cliquez sur le champ de mot de passe dans " + APP + ". Veltrana a automatiquement masqué cette zone sensible."; },
    .click = "Cliquez sur",
    .rightClick = "Faites un clic droit sur",
    .doubleClick = "Double-cliquez sur",
    .holdPrefix = [](const QString& KEYS) -> QString { return "Maintenez " + KEYS + " et "; },
    .sopTitleTarget = [](const QString& HOLD, const QString& VERB, const QString& LABEL) -> QString { return HOLD + VERB + " « " + LABEL + " »"; },
    .sopDetailTarget = [](const QString& APP, const QString& WINDOWPART, const QString& VERBLOW, const QString& LABEL) -> QString { return "Dans " + APP + WINDOWPART + ", " + VERBLOW + " « " + LABEL + " »."; },
    .sopTitleArea = [](const QString& HOLD, const QString& VERB, const QString& APP) -> QString { return HOLD + VERB + " la zone mise en évidence dans " + APP; },
    .sopDetailArea = [](const QString& APP) -> QString { return "Suivez le repère rouge dans " + APP + " pour continuer."; },
    .socialTitleTarget = [](std::int64_t N, const QString& VERB, const QString& LABEL) -> QString { return "Étape " + QString::number(N) + " : " + VERB + " « " + LABEL + " »"; },
    .socialDetailTarget = [](const QString& APP, const QString& VERBLOW, const QString& LABEL) -> QString { return "Dans " + APP + ", " + VERBLOW + " « " + LABEL + " » directement dans le cadre rouge !"; },
    .socialTitleArea = [](std::int64_t N, const QString& VERB, const QString& APP) -> QString { return "Étape " + QString::number(N) + " : " + VERB + " l'endroit indiqué dans " + APP; },
    .socialDetailArea = [](const QString& APP) -> QString { return "Suivez la loupe d'agrandissement dans " + APP + "."; },
    .bugDetailTarget = [](const QString& APP, const QString& BUNDLE, const QString& WINDOWNAME) -> QString { return "App : " + APP + " (" + BUNDLE + "), Fenêtre : " + WINDOWNAME + "."; },
    .bugDetailArea = [](const QString& APP, const QString& BUNDLE) -> QString { return "App : " + APP + " (" + BUNDLE + "), voir le zoom pour l'état de l'interface."; },
};

// Each pattern captures nothing, so whatever it prints must come in through its parameters. The
// stated QString return type matters when Qt's string builder is switched on: a deduced type could
// then be an unfinished concatenation that refers to temporaries already gone. The guillemets have
// no inner spaces, unlike the French ones, and the social detail ends in a full stop, so it needs
// no opening ¡. With Notas, no window part and Guardar, the SOP detail reads: En Notas, haz clic
// en «Guardar».
const EuropeanStrings kSpanish{
    .noteTitle = "Nota adicional",
    .noteDetail = "Agrega aquí contexto, requisitos previos o consejos para este paso.",
    .secureTitle = [](const QString& APP) -> QString { return "Introducir credenciales en " + APP; },
    .secureDetail = [](const QString& APP) -> QString { return "Haz clic en el campo de contraseña en " + APP + ". Veltrana ocultó automáticamente esta zona sensible."; },
    .click = "Haz clic en",
    .rightClick = "Haz clic derecho en",
    .doubleClick = "Haz doble clic en",
    .holdPrefix = [](const QString& KEYS) -> QString { return "Mantén " + KEYS + " y "; },
    .sopTitleTarget = [](const QString& HOLD, const QString& VERB, const QString& LABEL) -> QString { return HOLD + VERB + " «" + LABEL + "»"; },
    .sopDetailTarget = [](const QString& APP, const QString& WINDOWPART, const QString& VERBLOW, const QString& LABEL) -> QString { return "En " + APP + WINDOWPART + ", " + VERBLOW + " «" + LABEL + "»."; },
    .sopTitleArea = [](const QString& HOLD, const QString& VERB, const QString& APP) -> QString { return HOLD + VERB + " el área resaltada en " + APP; },
    .sopDetailArea = [](const QString& APP) -> QString { return "Sigue el marcador rojo en " + APP + " para continuar."; },
    .socialTitleTarget = [](std::int64_t N, const QString& VERB, const QString& LABEL) -> QString { return "Paso " + QString::number(N) + ": " + VERB + " «" + LABEL + "»"; },
    .socialDetailTarget = [](const QString& APP, const QString& VERBLOW, const QString& LABEL) -> QString { return "En " + APP + ", " + VERBLOW + " «" + LABEL + "» justo dentro del marco rojo."; },
    .socialTitleArea = [](std::int64_t N, const QString& VERB, const QString& APP) -> QString { return "Paso " + QString::number(N) + ": " + VERB + " el punto marcado en " + APP; },
    .socialDetailArea = [](const QString& APP) -> QString { return "Sigue la lupa de aumento dentro de " + APP + "."; },
    .bugDetailTarget = [](const QString& APP, const QString& BUNDLE, const QString& WINDOWNAME) -> QString { return "App: " + APP + " (" + BUNDLE + "), Ventana: " + WINDOWNAME + "."; },
    .bugDetailArea = [](const QString& APP, const QString& BUNDLE) -> QString { return "App: " + APP + " (" + BUNDLE + "), consulta el zoom para ver el estado de la interfaz."; },
};

// Labels stand between “ and ”. The German table uses the same “ as its closing mark, so a pattern
// copied from one table to the other needs both quotes checked. The verbs carry their preposition,
// which is why a labelled pattern adds just a space before the quote: Clique duas vezes em
// “Salvar”. The entries must keep the order in which the struct declares them, as designated
// initializers don't compile in another order.
const EuropeanStrings kPortuguese{
    .noteTitle = "Nota adicional",
    .noteDetail = "Adicione contexto, pré-requisitos ou dicas para este passo.",
    .secureTitle = [](const QString& APP) -> QString { return "Inserir credenciais em " + APP; },
    .secureDetail = [](const QString& APP) -> QString { return "Clique no campo de senha em " + APP + ". O Veltrana ocultou automaticamente esta área sensível."; },
    .click = "Clique em",
    .rightClick = "Clique com o botão direito em",
    .doubleClick = "Clique duas vezes em",
    .holdPrefix = [](const QString& KEYS) -> QString { return "Segure " + KEYS + " e "; },
    .sopTitleTarget = [](const QString& HOLD, const QString& VERB, const QString& LABEL) -> QString { return HOLD + VERB + " “" + LABEL + "”"; },
    .sopDetailTarget = [](const QString& APP, const QString& WINDOWPART, const QString& VERBLOW, const QString& LABEL) -> QString { return "Em " + APP + WINDOWPART + ", " + VERBLOW + " “" + LABEL + "”."; },
    .sopTitleArea = [](const QString& HOLD, const QString& VERB, const QString& APP) -> QString { return HOLD + VERB + " a área destacada em " + APP; },
    .sopDetailArea = [](const QString& APP) -> QString { return "Siga o marcador vermelho em " + APP + " para continuar."; },
    .socialTitleTarget = [](std::int64_t N, const QString& VERB, const QString& LABEL) -> QString { return "Passo " + QString::number(N) + ": " + VERB + " “" + LABEL + "”"; },
    .socialDetailTarget = [](const QString& APP, const QString& VERBLOW, const QString& LABEL) -> QString { return "Em " + APP + ", " + VERBLOW + " “" + LABEL + "” bem dentro do destaque vermelho!"; },
    .socialTitleArea = [](std::int64_t N, const QString& VERB, const QString& APP) -> QString { return "Passo " + QString::number(N) + ": " + VERB + " o ponto marcado em " + APP; },
    .socialDetailArea = [](const QString& APP) -> QString { return "Siga a lupa ampliada dentro de " + APP + "."; },
    .bugDetailTarget = [](const QString& APP, const QString& BUNDLE, const QString& WINDOWNAME) -> QString { return "App: " + APP + " (" + BUNDLE + "), Janela: " + WINDOWNAME + "."; },
    .bugDetailArea = [](const QString& APP, const QString& BUNDLE) -> QString { return "App: " + APP + " (" + BUNDLE + "), veja o zoom para o estado da interface."; },
};

// Besides serving Italian, this table is what the lookup below hands out for any language without
// a case of its own. The hold prefix ends in a space and the verb follows it directly, so an edit
// must keep that space. The social title for step 3 and the label Salva reads: Passaggio 3: Fai
// clic su «Salva».
const EuropeanStrings kItalian{
    .noteTitle = "Nota aggiuntiva",
    .noteDetail = "Aggiungi contesto, prerequisiti o suggerimenti per questo passaggio.",
    .secureTitle = [](const QString& APP) -> QString { return "Inserisci le credenziali in " + APP; },
    .secureDetail = [](const QString& APP) -> QString { return "Fai clic sul campo password in " + APP + ". Veltrana ha oscurato automaticamente quest'area sensibile."; },
    .click = "Fai clic su",
    .rightClick = "Fai clic destro su",
    .doubleClick = "Fai doppio clic su",
    .holdPrefix = [](const QString& KEYS) -> QString { return "Tieni premuto " + KEYS + " e "; },
    .sopTitleTarget = [](const QString& HOLD, const QString& VERB, const QString& LABEL) -> QString { return HOLD + VERB + " «" + LABEL + "»"; },
    .sopDetailTarget = [](const QString& APP, const QString& WINDOWPART, const QString& VERBLOW, const QString& LABEL) -> QString { return "In " + APP + WINDOWPART + ", " + VERBLOW + " «" + LABEL + "»."; },
    .sopTitleArea = [](const QString& HOLD, const QString& VERB, const QString& APP) -> QString { return HOLD + VERB + " l'area evidenziata in " + APP; },
    .sopDetailArea = [](const QString& APP) -> QString { return "Segui l'evidenziazione rossa in " + APP + " per procedere."; },
    .socialTitleTarget = [](std::int64_t N, const QString& VERB, const QString& LABEL) -> QString { return "Passaggio " + QString::number(N) + ": " + VERB + " «" + LABEL + "»"; },
    .socialDetailTarget = [](const QString& APP, const QString& VERBLOW, const QString& LABEL) -> QString { return "In " + APP + ", " + VERBLOW + " «" + LABEL + "» direttamente dentro il riquadro rosso!"; },
    .socialTitleArea = [](std::int64_t N, const QString& VERB, const QString& APP) -> QString { return "Passaggio " + QString::number(N) + ": " + VERB + " il punto indicato in " + APP; },
    .socialDetailArea = [](const QString& APP) -> QString { return "Segui la lente di ingrandimento in " + APP + "."; },
    .bugDetailTarget = [](const QString& APP, const QString& BUNDLE, const QString& WINDOWNAME) -> QString { return "App: " + APP + " (" + BUNDLE + "), Finestra: " + WINDOWNAME + "."; },
    .bugDetailArea = [](const QString& APP, const QString& BUNDLE) -> QString { return "App: " + APP + " (" + BUNDLE + "), vedi lo zoom per lo stato dell'interfaccia."; },
};
// clang-format on

GeneratedStepCopy result(const QString& title, const QString& detail) {
    // Marks every text as template output, so no builder can forget the engine. The unnamed
    // namespace keeps this helper local to the file, which lets the other builder files define a
    // function of the same name and signature without a clash at link time.
    return {title, detail, CopyEngineKind::offlineTemplate};
}

}  // namespace

// Returns the table by value, so a caller holds its own copy and can't change the shared
// constants. Supporting a further European language takes a new table and a new case here; the
// builder itself needs no change as long as the language fits the existing patterns.
TemplateCopyProvider::EuropeanStrings TemplateCopyProvider::europeanStrings(CopyLanguage language) {
    switch (language) {
        case CopyLanguage::de:
            return kGerman;
        case CopyLanguage::fr:
            return kFrench;
        case CopyLanguage::es:
            return kSpanish;
        case CopyLanguage::pt:
            return kPortuguese;
        // Italian has no explicit case. Any other language ends here too, English or Japanese
        // included, without an error, so the choice of the right builder must be made before this
        // call.
        default:
            return kItalian;
    }
}

// Makes the same decisions as the English builder, but takes the sentences from a table instead of
// holding them inline. The table supplies both the words (the verbs and the hold prefix) and the
// patterns that join them, so word order and punctuation stay with each language. Only the
// bug-report titles are put together here. The label alone goes through the sanitizer; the app
// name and the window title must already be sanitized when the context arrives.
GeneratedStepCopy TemplateCopyProvider::templateCopyEuropean(const ClickContext& context,
                                                             std::int64_t stepNumber, CopyTone tone,
                                                             CopyLanguage language,
                                                             const SensitivePatternMatcher& sanitizer) {
    using namespace templates;
    // Looked up once and first, since the verb, the prefix and every pattern below must come from
    // the same language.
    const EuropeanStrings strings = europeanStrings(language);
    // Anything but a right or double click gets the plain click verb. That includes a manual note,
    // for which the verb is prepared but not used, because the note returns before any pattern
    // needs it.
    const QString VERB = context.actionKind == ClickActionKind::rightClick    ? strings.rightClick
                         : context.actionKind == ClickActionKind::doubleClick ? strings.doubleClick
                                                                              : strings.click;
    // Lowers the whole phrase, not just its first letter: "Faites un clic droit sur" becomes
    // "faites un clic droit sur". This fits the present verbs, which hold no word that must keep a
    // capital; a German phrase with a noun in it would lose the noun's capital in the SOP detail.
    const QString VERBLOW = VERB.toLower();
    // The prefix pattern is called only when there are keys to name; otherwise it would print its
    // fixed words around nothing, such as "Halte" and "gedrückt und" with a gap between them.
    const QString HOLD = context.modifiers.empty() ? QString() : strings.holdPrefix(modifierKeys(context));
    // Receives the same language as the table lookup, so that the label is sanitized for the
    // language it will appear in. The result decides between the target patterns, which quote the
    // label, and the area patterns, which point to the marker.
    const std::optional<QString> label = sanitizedLabel(context, sanitizer, language);
    const QString& APP = context.appName;
    const QString ROLEID = roleIdentifier(context);
    const QString BUNDLE = bundleIdentifier(context);
    // Made from the context alone, so all five languages get the same text. The patterns attach it
    // straight to the app name and put their own punctuation after it, a colon in German and a
    // comma in the others; it must therefore bring any leading separator itself and be empty when
    // there is nothing to say.
    const QString WINDOWPART = windowPart(context);
    const QString WINDOWNAME = windowName(context);
    // Used only for the bug-report titles, which don't follow the quotation marks of the language;
    // the patterns in the tables contain their own.
    const QString DQ = QStringLiteral("\"");

    // Comes before the secure-field test, so a note gets the note text even if its context is also
    // flagged as secure. The text is fixed and takes nothing from the context.
    if (context.actionKind == ClickActionKind::manualNote)
        return result(strings.noteTitle, strings.noteDetail);
    // Has to stay ahead of the tone switch, because the patterns there would quote the label of
    // the field. The secure patterns are given nothing but the app name, and the tone makes no
    // difference.
    if (context.isSecureField) return result(strings.secureTitle(APP), strings.secureDetail(APP));

    switch (tone) {
        case CopyTone::sop:
            if (label)
                return result(strings.sopTitleTarget(HOLD, VERB, *label),
                              strings.sopDetailTarget(APP, WINDOWPART, VERBLOW, *label));
            // The area title still carries the modifiers, but its detail doesn't repeat them, so
            // the title is the only place where the reader learns which keys to hold.
            return result(strings.sopTitleArea(HOLD, VERB, APP), strings.sopDetailArea(APP));
        case CopyTone::xiaohongshu:
            if (label)
                return result(strings.socialTitleTarget(stepNumber, VERB, *label),
                              strings.socialDetailTarget(APP, VERBLOW, *label));
            // The social patterns take the raw step number and format it themselves, since the
            // word around it differs: Schritt 3, Étape 3, Passo 3. They aren't given the
            // modifiers, with or without a label.
            return result(strings.socialTitleArea(stepNumber, VERB, APP), strings.socialDetailArea(APP));
        case CopyTone::bugReport:
            // Leaves the switch for the shared code below. A tone without a case would take the
            // same way and come out as a bug report, so a new tone needs its own case above.
            break;
    }
    // The bug-report titles are the same in every European language.
    if (label) {
        const QString& LABEL = *label;
        // Only the verb and the prefix are translated in this title; the role appears as an
        // identifier and the label in straight quotes. For the app Mail, a plain click and no
        // modifiers, the German title starts with [Mail] Klicke auf, then comes the role
        // identifier and the quoted label.
        return result("[" + APP + "] " + HOLD + VERB + " " + ROLEID + " " + DQ + LABEL + DQ,
                      strings.bugDetailTarget(APP, BUNDLE, WINDOWNAME));
    }
    // Without a label the title stops at the role identifier, and the detail pattern isn't given
    // the window name; it sends the reader to the zoomed view instead.
    return result("[" + APP + "] " + HOLD + VERB + " " + ROLEID, strings.bugDetailArea(APP, BUNDLE));
}

}  // namespace veltrana
