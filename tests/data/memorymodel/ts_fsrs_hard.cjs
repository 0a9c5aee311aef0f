// Prints what ts-fsrs makes of a few histories with Hard answers: the rows of
// tsFsrsHardAnswers in tests/core/tst_memorymodel.cpp, worked out by the
// reference implementation itself rather than from the formulas.
//
// The settings are those of first_month.tsv (see make_schedule.py): FSRS-6's
// default weights, request_retention 0.9, no fuzz, short-term reviews on, no
// learning or relearning steps. Every answer is at 09:00 UTC or an hour
// after, so that ts-fsrs's whole days between answers are the program's
// fractional ones; an answer "at the due time" is at ts-fsrs's due day, and
// the days printed are those it waited.
//
// Run: npm install ts-fsrs@5.4.2 && node ts_fsrs_hard.cjs
const { fsrs, generatorParameters, createEmptyCard, Rating, State, FSRSVersion } =
  require('ts-fsrs');

const settings = generatorParameters({
  request_retention: 0.9,
  maximum_interval: 36500,
  enable_fuzz: false,
  enable_short_term: true,
  learning_steps: [],
  relearning_steps: [],
});
const scheduler = fsrs(settings);

const day = 24 * 3600 * 1000;
const t0 = Date.UTC(2024, 2, 4, 9, 0);
const hour = 1 / 24;

// answers: [grade, days after the answer before, or 'due' for its due time].
function run(answers) {
  let card = createEmptyCard(new Date(t0));
  let at = t0;
  const waited = [];
  answers.forEach(([grade, days], i) => {
    const next = i === 0 ? t0 : days === 'due' ? card.due.getTime() : at + days * day;
    waited.push([grade, (next - at) / day]);
    at = next;
    card = scheduler.next(card, new Date(at), Rating[grade]).card;
  });
  return { waited, card };
}

const cases = [
  ['first answer hard', [['Hard', 0]]],
  ['right, then hard an hour later', [['Good', 0], ['Hard', hour]]],
  ['hard, then hard an hour later', [['Hard', 0], ['Hard', hour]]],
  ['wrong, then hard an hour later', [['Again', 0], ['Hard', hour]]],
  ['wrong, then hard at the due time', [['Again', 0], ['Hard', 'due']]],
  ['right, then hard 5 days later', [['Good', 0], ['Hard', 5]]],
  ['right, then hard 100 days later', [['Good', 0], ['Hard', 100]]],
  ['right twice at the due time, then hard 12 days later',
    [['Good', 0], ['Good', 'due'], ['Hard', 12]]],
  ['hard four times, each at its due time',
    [['Hard', 0], ['Hard', 'due'], ['Hard', 'due'], ['Hard', 'due']]],
  ['right twice, wrong 11 days later, then hard at the due time',
    [['Good', 0], ['Good', 'due'], ['Again', 11], ['Hard', 'due']]],
];

console.log(`// ${FSRSVersion}`);
for (const [name, answers] of cases) {
  const { waited, card } = run(answers);
  const reviews = waited.map(([g, d]) => `{${g}, ${d === hour ? 'Hour' : d}}`).join(', ');
  console.log(`QTest::newRow("${name}") << Start() << QList<Review>{${reviews}}` +
              ` << ${card.stability} << ${card.difficulty} << ${card.scheduled_days};`);
}
// A pair of stability and difficulty 5, answered hard an hour after its last
// review: the same-day formula alone.
const reviewed = { ...createEmptyCard(new Date(t0)), stability: 5, difficulty: 5,
                   state: State.Review, reps: 3, last_review: new Date(t0) };
const card = scheduler.next(reviewed, new Date(t0 + hour * day), Rating.Hard).card;
console.log(`QTest::newRow("a state, hard an hour later") << state(5, 5)` +
            ` << QList<Review>{{Hard, Hour}} << ${card.stability} << ${card.difficulty}` +
            ` << ${card.scheduled_days};`);
