RIVERSIDE_GP
{
  Filter Properties = RoadCourse OW2000 GTM Touring
  Attrition = 30
  TrackName = Riverside Grand Prix
  EventName = Riverside Grand Prix
  VenueName = Riverside Park
  Location = Elmbridge
  Length = 5.02 km
  TrackType = Parkland Road Course
  RaceLaps = 20
  GarageDepth = 2.0
}
